// What the player sees during the update: the channel's logo or the review mode's story, and then the title picture
// with the progress bar, the versions and the prompt.
#pragma once

#include <functional>
#include <string_view>

#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "hotupdate/TipPanel.h"

namespace hotupdate {

class UpdaterScreen : public engine::Node {
public:
    UpdaterScreen();

    /// Adds the background and what is drawn from the common sheet. Everything below needs them.
    void buildControls();

    /// Plays the logo or the story, and calls `onTimeUp` when the update may start. Returns false, and calls nothing,
    /// when there is neither.
    bool playStartScene(std::function<void()> onTimeUp);

    TipPanel& tipPanel() const { return *_tipPanel; }
    void showProgressBar(bool visible) { _progress->setVisible(visible); }
    void setProgressText(std::string_view text) { _progressText->setString(text); }
    /// Cut down to a whole percentage.
    void setProgressBar(double percent) { _bar->setPercent(std::floor(percent)); }
    void setResVersion(std::string_view text) { _resVersion->setString(text); }

private:
    void buildProgress();
    engine::Label& addVersionText(std::string name, std::string_view text, float y);
    void playLogo(std::function<void()> onTimeUp);
    void playStory(const std::function<void()>& onTimeUp);

    engine::Handle<engine::Node> _contentPanel;
    engine::Handle<engine::ImageView> _sdkLogoImg;
    engine::Handle<engine::ImageView> _exBg;
    engine::Handle<engine::Label> _juqingText;
    engine::Handle<engine::Node> _progress;
    engine::Handle<engine::LoadingBar> _bar;
    engine::Handle<engine::Label> _progressText;
    engine::Handle<engine::Label> _resVersion;
    engine::Handle<TipPanel> _tipPanel;
};

}  // namespace hotupdate
