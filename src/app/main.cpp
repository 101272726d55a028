// The keyhole executable: the desktop game, or the headless game steered by the driver.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

const char* kUsage =
    "usage: keyhole [--fullscreen] [--window WxH] [--store-dir DIR] [--arch NAME]\n"
    "               [--headless [--script FILE] [--monkey N [--seed S]]] [--record FILE]\n"
    "               [--gallery DIR] [--export-sounds DIR] [--help] [--version]\n";

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    for (auto& a : args) {
        if (a == "--help" || a == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (a == "--version") {
            std::printf("keyhole %s\n", KEYHOLE_VERSION);
            return 0;
        }
    }
    std::fputs("keyhole: the game is not assembled yet in this build\n", stderr);
    std::fputs(kUsage, stderr);
    return 2;
}
