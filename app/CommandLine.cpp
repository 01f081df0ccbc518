#include "app/CommandLine.h"

#include <charconv>

CommandLine CommandLine::Parse(int argc, char** argv) {
    CommandLine cl;
    auto value = [&](int& i, const std::string& flag) -> std::optional<std::string> {
        if (i + 1 >= argc) {
            cl.error = flag + " needs a value";
            return std::nullopt;
        }
        return std::string(argv[++i]);
    };
    for (int i = 1; i < argc && cl.error.empty(); ++i) {
        std::string a = argv[i];
        std::optional<std::string> v;
        if (a == "--help" || a == "-h") {
            cl.help = true;
        } else if (a == "--content") {
            if ((v = value(i, a)))
                cl.options.content = *v;
        } else if (a == "--settings") {
            if ((v = value(i, a)))
                cl.options.settingsPath = *v;
        } else if (a == "--lang") {
            if ((v = value(i, a)))
                cl.options.language = *v;
        } else if (a == "--date") {
            if ((v = value(i, a)))
                cl.options.date = *v;
        } else if (a == "--seed") {
            if ((v = value(i, a))) {
                uint64_t seed = 0;
                auto r = std::from_chars(v->data(), v->data() + v->size(), seed);
                if (r.ec != std::errc() || r.ptr != v->data() + v->size())
                    cl.error = "--seed needs a whole number";
                else
                    cl.options.seed = seed;
            }
        } else if (a == "--store") {
            if ((v = value(i, a))) {
                if (*v != "google" && *v != "other")
                    cl.error = "--store is google or other";
                cl.options.store = *v;
            }
        } else if (a == "--screenshots") {
            if ((v = value(i, a)))
                cl.screenshots = *v;
        } else if (a == "--ads-fill") {
            if ((v = value(i, a))) {
                float fill = -1;
                auto r = std::from_chars(v->data(), v->data() + v->size(), fill);
                if (r.ec != std::errc() || r.ptr != v->data() + v->size() || fill < 0 || fill > 1)
                    cl.error = "--ads-fill needs a number from 0 to 1";
                else
                    cl.adsFill = fill;
            }
        } else if (a == "--window") {
            if ((v = value(i, a)))
                cl.window = *v;
        } else if (a.size() > 1 && a[0] == '-' && a != "-") {
            cl.error = "unknown flag " + a;
        } else if (cl.command.empty()) {
            cl.command = a;
        } else {
            cl.arguments.push_back(a);
        }
    }
    return cl;
}

const char* CommandLine::Usage() {
    return "usage: velbrin COMMAND [FLAGS]\n"
           "  play               the game (a window; offscreen with screenshots where there is no display)\n"
           "  run SCRIPT|-       a scripted run, headless; - reads the commands from standard input\n"
           "  check              validate all content\n"
           "flags:\n"
           "  --content DIR      the content folder (default: content)\n"
           "  --settings PATH    the settings store (run: a fresh temporary file unless given)\n"
           "  --lang LANGUAGE    the device language by its English name (Thai, Spanish, French...)\n"
           "  --date ISO         the local date and time, YYYY-MM-DD HH:MM (run: 2026-03-14 10:00 unless "
           "given)\n"
           "  --seed N           repeatable random numbers\n"
           "  --store google|other  the build's store\n"
           "  --screenshots DIR  run: draw offscreen and allow `screenshot FILE`\n"
           "  --window WxH       play: the window size (default 720x1280)\n"
           "  --ads-fill 0..1    the share of advert loads that are filled (default 1)\n"
           "run commands, one a line; a line starting with # is a comment:\n"
           "  device language NAME | device date YYYY-MM-DD HH:MM | device seed N | store google|other\n"
           "  settings set KEY int|float|string VALUE | settings delete KEY | ads fill 0..1\n"
           "  start | load NAME|INDEX | frames N | seconds S | dt SECONDS | wait NAME [MAXFRAMES]\n"
           "  click NAME | drag NAME DX DY [STEPS] | dragto NAME TARGET [STEPS] | type NAME TEXT | key KEY\n"
           "  call TYPE.METHOD [ARG] | screenshot FILE | quit\n"
           "  print settings|scenes|selected | print tree [NAME] | print text NAME | print field TYPE.FIELD "
           "[NAME]\n";
}
