// avfgen: writes a synthetic [AVF-95] video file.
//   avfgen OUT [--width W] [--height H] [--frames N] [--written M]
//              [--picture black|noise|half] [--tone HZ] [--seed S]
#include "avf_synth.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace {

int usage()
{
    std::fprintf(stderr,
                 "usage: avfgen OUT [--width W] [--height H] [--frames N] [--written M]\n"
                 "              [--picture black|noise|half] [--tone HZ] [--seed S]\n"
                 "  --frames is the count the header announces; --written (default: the\n"
                 "  same) is how many frames the file really holds.\n");
    return 2;
}

unsigned long number(const char *text)
{
    char *end = nullptr;
    const unsigned long value = std::strtoul(text, &end, 10);
    if (!*text || *end)
        throw std::invalid_argument(text);
    return value;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2 || argv[1][0] == '-')
        return usage();
    AvfRecipe recipe;
    bool writtenGiven = false;
    try {
        for (int i = 2; i < argc; i += 2) {
            if (i + 1 >= argc)
                return usage();
            const std::string option = argv[i];
            const char *value = argv[i + 1];
            if (option == "--width")
                recipe.width = static_cast<std::uint16_t>(number(value));
            else if (option == "--height")
                recipe.height = static_cast<std::uint16_t>(number(value));
            else if (option == "--frames")
                recipe.announcedFrames = static_cast<std::uint32_t>(number(value));
            else if (option == "--written") {
                recipe.writtenFrames = static_cast<std::uint32_t>(number(value));
                writtenGiven = true;
            } else if (option == "--tone")
                recipe.toneHz = std::strtod(value, nullptr);
            else if (option == "--seed")
                recipe.seed = static_cast<std::uint32_t>(number(value));
            else if (option == "--picture") {
                const std::string kind = value;
                if (kind == "black")
                    recipe.picture = AvfRecipe::Picture::Black;
                else if (kind == "noise")
                    recipe.picture = AvfRecipe::Picture::Noise;
                else if (kind == "half")
                    recipe.picture = AvfRecipe::Picture::HalfBlack;
                else
                    return usage();
            } else
                return usage();
        }
    } catch (const std::invalid_argument &) {
        return usage();
    }
    if (!writtenGiven)
        recipe.writtenFrames = recipe.announcedFrames;
    if (!writeAvf(recipe, argv[1])) {
        std::perror(argv[1]);
        return 1;
    }
    return 0;
}
