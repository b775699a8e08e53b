/*
 * Turns the argument strings into Options, or into an error text with no options at all. One pass
 * runs from left to right; an option with a value consumes the next argument, and small helpers
 * check numbers, sizes and language codes. The first bad argument ends the parse, so half-filled
 * options are not handed out. A repeated option overwrites its earlier value, except that
 * installed apps add up. Only the form of a value is checked here, not whether a folder or address
 * exists.
 */
#include "app/options.h"

#include <algorithm>
#include <charconv>

namespace wy::app {
namespace {

// The whole text must be the number: for "12a" from_chars stops at the "a", so `end` falls short
// and the result is false, though `out` may already hold 12. Leading spaces, a plus sign and
// values too large for T fail as well. "-5" parses for a signed T but not for the unsigned seed.
template <class T>
bool parse_number(const std::string& text, T& out) {
    if (text.empty()) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// "1024x768": two whole numbers from 1 to 16384.
bool parse_size(const std::string& text, int& w, int& h) {
    auto x = text.find('x');
    if (x == std::string::npos) return false;
    // Parsed into locals so that w and h keep their values on failure. "1024x" fails on its empty
    // second half, and "10x20x30" fails because "20x30" is not a whole number.
    int pw = 0, ph = 0;
    if (!parse_number(text.substr(0, x), pw) || !parse_number(text.substr(x + 1), ph)) return false;
    if (pw < 1 || ph < 1 || pw > 16384 || ph > 16384) return false;
    w = pw;
    h = ph;
    return true;
}

// Two or three lower-case letters.
bool is_language_code(const std::string& text) {
    // Compares plain character ranges, independent of the locale; "EN" and "pt-BR" are both
    // refused.
    return (text.size() == 2 || text.size() == 3) &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

}  // namespace

std::string usage() {
    // Kept by hand beside parse_options: a new option needs a line here too. The text ends with a
    // newline, so main() can print it as it stands.
    return "Usage: workyard [options]\n"
           "  --headless        run without a window\n"
           "  --frames N        stop after N frames\n"
           "  --save-dir DIR    where progress and settings are saved\n"
           "  --assets DIR      where the game's pictures and sounds are\n"
           "  --seed N          seed of the random generator (a whole number above 0)\n"
           "  --dev             developer aids (debug keys, layout editors), racing on\n"
           "  --project-dir DIR with --dev: the source tree the layout editor copies into\n"
           "  --display WxH     the display size of a headless run (default 1024x576);\n"
           "                    with a window, its first size\n"
           "  --screenshot-dir DIR     where screenshots go (PNG of the application surface)\n"
           "  --screenshot-every N     a screenshot every N frames (with --screenshot-dir)\n"
           "  --remote-config URL      remote configuration (http(s) or file:// JSON)\n"
           "  --analytics-url URL      post analytics reports to this collector\n"
           "  --ads-url URL            ad creatives from this address or folder\n"
           "  --promo-host URL         ask this host for the cross-promotion list\n"
           "  --ip-location-url URL    ask this address for the region (a country code)\n"
           "  --installed-apps IDS     package ids, comma-separated, that count as installed\n"
           "  --device-language CODE   the device's language in a headless run (default en)\n"
           "  --offline                a headless run without network: no packs, no requests\n"
           "  --help            this text\n";
}

ParseResult parse_options(const std::vector<std::string>& args) {
    Options o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Captures the loop index by reference and advances it, so the value is not read again as
        // an option. Whatever follows is taken, even if it begins with dashes. False means the
        // option was the last argument.
        auto value = [&](std::string& out) -> bool {
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--dev") {
            o.dev = true;
        } else if (a == "--offline") {
            o.offline = true;
        } else if (a == "--device-language") {
            if (!value(o.device_language) || !is_language_code(o.device_language))
                return {std::nullopt,
                        "--device-language needs a code of two or three lower-case "
                        "letters, such as de"};
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--frames") {
            // The default of -1, no limit, can't be typed: negative counts are refused, while 0 is
            // accepted.
            if (!value(v) || !parse_number(v, o.frames) || o.frames < 0)
                return {std::nullopt, "--frames needs a whole number of frames, 0 or more"};
        } else if (a == "--seed") {
            // 0 is refused because Options uses it to mark that no seed was given.
            if (!value(v) || !parse_number(v, o.seed) || o.seed == 0)
                return {std::nullopt, "--seed needs a whole number above 0"};
        } else if (a == "--save-dir") {
            if (!value(o.save_dir) || o.save_dir.empty())
                return {std::nullopt, "--save-dir needs a folder"};
        } else if (a == "--project-dir") {
            if (!value(o.project_dir) || o.project_dir.empty())
                return {std::nullopt, "--project-dir needs a folder"};
        } else if (a == "--assets") {
            if (!value(o.asset_dir) || o.asset_dir.empty())
                return {std::nullopt, "--assets needs a folder"};
        } else if (a == "--display") {
            if (!value(v) || !parse_size(v, o.display_w, o.display_h))
                return {std::nullopt, "--display needs a size such as 1024x768"};
        } else if (a == "--screenshot-dir") {
            if (!value(o.screenshot_dir) || o.screenshot_dir.empty())
                return {std::nullopt, "--screenshot-dir needs a folder"};
        } else if (a == "--screenshot-every") {
            if (!value(v) || !parse_number(v, o.screenshot_every) || o.screenshot_every < 1)
                return {std::nullopt, "--screenshot-every needs a whole number of frames above 0"};
        } else if (a == "--remote-config" || a == "--analytics-url" || a == "--ads-url" ||
                   a == "--promo-host" || a == "--ip-location-url") {
            // Five options share one branch and `out` selects the field. The last arm catches
            // whatever is left, so an option added to the condition above needs its own arm here.
            std::string& out = a == "--remote-config"   ? o.remote_config_url
                               : a == "--analytics-url" ? o.analytics_url
                               : a == "--ads-url"       ? o.ads_url
                               : a == "--promo-host"    ? o.promo_host
                                                        : o.ip_location_url;
            // `a` still refers to the option's name although value() has moved the index on.
            if (!value(out) || out.empty()) return {std::nullopt, a + " needs an address"};
        } else if (a == "--installed-apps") {
            if (!value(v)) return {std::nullopt, "--installed-apps needs package ids"};
            // Splits at commas and drops empty pieces. For "a,,b", of size 4, start goes 0, 2, 3,
            // 5: it adds "a", skips the empty piece, then adds "b" with the missing comma taken as
            // 4. An empty value is accepted and adds nothing.
            std::size_t start = 0;
            while (start <= v.size()) {
                std::size_t comma = std::min(v.find(',', start), v.size());
                if (comma > start) o.installed_apps.push_back(v.substr(start, comma - start));
                start = comma + 1;
            }
        } else {
            return {std::nullopt, "unknown option: " + a};
        }
    }
    // Checked after the loop because the two may come in either order. It guarantees a frame
    // interval of at least 1 whenever a folder is set, which the screenshot code divides by.
    if (o.screenshot_dir.empty() != (o.screenshot_every == 0))
        return {std::nullopt, "--screenshot-dir and --screenshot-every go together"};
    return {o, ""};
}

}  // namespace wy::app
