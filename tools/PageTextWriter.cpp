// Build-time tool: writes the page's description, every text the page draws among it, so that
// the site's fonts can keep only the characters they show.
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "web/PageDescription.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: zelvor_page_text_writer OUTPUT\n");
        return EXIT_FAILURE;
    }
    std::ofstream out(argv[1], std::ios::binary);
    out << zelvor::PageDescription();
    if (!out) {
        std::fprintf(stderr, "zelvor_page_text_writer: cannot write %s\n", argv[1]);
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
