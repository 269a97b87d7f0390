// A shipped table or text file with a run of its bytes replaced by the input, as a broken or hostile update would leave
// it: the tables load whole or are refused with an error, and the shipped files load again after it.
//
// The input's first byte picks the file, the next two where the run starts (as a share of the file's length) and the
// fourth how many bytes it replaces; the rest is put in their place.
#include "data/table/Table.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/io/Files.h"

namespace {

namespace fs = std::filesystem;

struct Shipped {
    fs::path overlay;
    engine::Files files;
    std::vector<std::string> paths;
    std::vector<std::string> texts;
};

Shipped* shipped = nullptr;

void loadAll() {
    config::loadAll(shipped->files);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::setLogLevel(engine::LogLevel::Off);
    // In memory where the system has it: each input writes a file, which must not wait for a disk.
    const fs::path folder = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    std::string overlay = (folder / "quillet-table-fuzz-XXXXXX").string();
    if (!mkdtemp(overlay.data())) std::abort();
    shipped = new Shipped{overlay, engine::Files(engine::findShippedRoot(), {}), {}, {}};
    shipped->files.addOverlay(shipped->overlay);
    std::atexit([] { fs::remove_all(shipped->overlay); });
    loadAll();
    shipped->paths = shipped->files.list("src/data/cfg", ".json");
    for (const std::string& path : shipped->paths) shipped->texts.push_back(shipped->files.read(path).value());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    constexpr size_t kHeader = 4;
    if (size < kHeader) return 0;
    const size_t file = data[0] % shipped->paths.size();
    std::string text = shipped->texts[file];
    const size_t start = text.size() * (data[1] << 8 | data[2]) / 0x10000;
    text.replace(start, data[3], reinterpret_cast<const char*>(data + kHeader), size - kHeader);

    const fs::path written = shipped->overlay / shipped->paths[file];
    fs::create_directories(written.parent_path());
    std::ofstream(written, std::ios::binary) << text;
    try {
        loadAll();
    } catch (const engine::Error&) {
        // Refused, as the loader reports it.
    }
    fs::remove(written);
    loadAll();
    return 0;
}
