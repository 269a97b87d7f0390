// When each function unlocks, where jumps lead, and which tabs and HUD buttons functions have. A function's key is its
// atom: "fun_open_bag".
#pragma once

#include "data/cfg/Records.h"
#include "data/fields/Value.h"

namespace config {

enum class UnlockType { Level = 1, Task, Activity };

/// Holds once the role has the level, has finished the task, or while the activity is open.
struct Unlock {
    UnlockType type{};
    int value = 0;
    FIELDS(type, value)

    void checkReferences() const;
};

struct FunctionJump : Unlock {
    int id = 0;
    std::string atom;
    FIELDS(type, value, id, atom)
};

struct TabJump : Unlock {
    std::string atom;
    std::string tab;
    std::string ctrl;  ///< The controller that can tell whether the tab's goal is complete.
    FIELDS(type, value, atom, tab, ctrl)

    void checkReferences() const;
};

struct TabRow : Unlock {
    std::string atom;
    int index = 0;  ///< Of the tabs with a red dot, the one with the lowest opens.
    FIELDS(type, value, atom, index)
};

struct ContainerTab {
    std::string tab;
    std::string ctrl;  ///< The controller that supplies its page.
    FIELDS(tab, ctrl)

    void checkReferences() const;
};

struct UnlockPopUp {
    std::string atom;
    int model = 0;  ///< What it shows, 0 to 10.
    Value target;   ///< The model's subject: an id or a tab's name.
    std::string desc;
    Point fix;  ///< Moves the figure shown.
    FIELDS(atom, model, target, desc, fix)
};

struct FunctionButton {
    enum class Place { Fixed = 0, NewPanel = 3, ActivityPanel = 4, BasicPanel = 7 };

    Place type{};
    int pos = 0;
    int effect_id = 0;  ///< 0 for none.
    int is_show = 0;    ///< 1 also shows it while the panel is folded.
    FIELDS(type, pos, effect_id, is_show)

    void checkReferences() const;
};

struct FunctionPreview {
    enum class Kind { GrownLook = 1, Companion, Fashion, Mount, Model, Card };

    UnlockType conds{};
    int level = 0;
    int task_id = 0;
    Kind type{};
    Value id;  ///< The thing shown: an id or a picture's name.
    int grade = 1;
    std::string desc;
    Point pos;
    int scale = 100;
    std::string name_res;
    int name_scale = 100;
    FIELDS(conds, level, task_id, type, id, grade, desc, pos, scale, name_res, name_scale)

    void checkReferences() const;
};

/// The HUD button of a group of operated events.
struct ActivityGroup {
    int index = 0;  ///< The row of the HUD that holds it.
    std::string icon;
    std::string title_img;
    int act_type = 0;  ///< The kind of event whose own window opens instead of the hall.
    int act_id = 0;
    FIELDS(index, icon, title_img, act_type, act_id)
};

struct FunOpenTables {
    Rows<std::string, Unlock> DATA1;                     ///< By atom.
    Rows<std::string, Rows<int, UnlockPopUp>> DATA2;     ///< By unlock type and value ("2_10015"), then by unlock id.
    Rows<int, FunctionJump> DATA3;                       ///< By jump id.
    Rows<std::string, TabRow> DATA4;                     ///< By tab.
    Rows<std::string, std::vector<ContainerTab>> DATA5;  ///< By atom.
    Rows<int, TabJump> DATA6;                            ///< By jump id.
    Rows<std::string, FunctionButton> DATA7;             ///< By atom.
    std::vector<FunctionPreview> DATA8;                  ///< The HUD shows the first that is still locked.
    Rows<int, ActivityGroup> DATA9;                      ///< By group number.
    FIELDS(DATA1, DATA2, DATA3, DATA4, DATA5, DATA6, DATA7, DATA8, DATA9)
};

extern const FunOpenTables& FunOpenData;

}  // namespace config
