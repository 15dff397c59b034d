// Build-time tool: writes the browser game's web app manifest from the program's own texts and
// colours. Each icon is given as FILE:SIZE:PURPOSE.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>

#include "frontend/Palette.h"
#include "frontend/Texts.h"

namespace {

int Fail(const char* message) {
    std::fprintf(stderr, "zelvor_manifest_writer: %s\n", message);
    return EXIT_FAILURE;
}

std::string Hex(zelvor::Rgb colour) {
    // Room for the hash sign, six digits and the ending zero. The digits are zero-padded to keep
    // that length: 0, 0, 128 gives #000080.
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", colour.red, colour.green, colour.blue);
    return text;
}

// Copies the text unchanged between the quotes, so it must already be valid inside a JSON string.
std::string Quoted(std::string_view text) {
    return '"' + std::string(text) + '"';
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) return Fail("usage: zelvor_manifest_writer OUTPUT FILE:SIZE:PURPOSE...");
    std::string icons;
    for (int index = 2; index < argc; ++index) {
        const std::string_view icon = argv[index];
        // The first two colons split the argument, so icon.png:192:any gives the file icon.png,
        // the size 192 and the purpose any.
        const auto first = icon.find(':');
        const auto second = icon.find(':', first + 1);
        // One check covers both missing colons: without a first one, first + 1 wraps round to 0
        // and the second search finds nothing either.
        if (second == std::string_view::npos) return Fail("an icon is not FILE:SIZE:PURPOSE");
        const std::string_view size = icon.substr(first + 1, second - first - 1);
        // The comma leads each entry but the first, because JSON allows none after the last. The
        // size is doubled into the width-by-height form, such as 192x192.
        icons += std::string(index > 2 ? ",\n" : "") +
                 "    {\"src\": " + Quoted(icon.substr(0, first)) +
                 ", \"sizes\": " + Quoted(std::string(size) + "x" + std::string(size)) +
                 ", \"type\": \"image/png\", \"purpose\": " + Quoted(icon.substr(second + 1)) + "}";
    }
    // The page's own folder is the app, wherever it is served from.
    const std::string manifest =
        "{\n  \"name\": " + Quoted(zelvor::Texts::WindowTitle) +
        ",\n  \"short_name\": " + Quoted(zelvor::Texts::Title) +
        ",\n  \"description\": " + Quoted(zelvor::Texts::Summary) +
        ",\n  \"start_url\": \"./\",\n  \"scope\": \"./\",\n  \"display\": \"standalone\"" +
        ",\n  \"background_color\": " + Quoted(Hex(zelvor::Palette::Silver)) +
        ",\n  \"theme_color\": " + Quoted(Hex(zelvor::Palette::Navy)) + ",\n  \"icons\": [\n" +
        icons + "\n  ]\n}\n";
    std::ofstream out(argv[1], std::ios::binary);
    out << manifest;
    if (!out) return Fail("cannot write the manifest");
    return EXIT_SUCCESS;
}
