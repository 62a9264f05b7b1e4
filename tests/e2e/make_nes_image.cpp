// Writes the synthetic NES Gridvane image of the fixtures to the path given,
// so that an end-to-end script can import it through the real program.
#include "documents/file_io.h"
#include "fixtures/nes_image.h"

#include <cstdio>
#include <exception>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s IMAGE-PATH\n", argc > 0 ? argv[0] : "make_nes_image");
        return 2;
    }
    try {
        grv::Write_File_Atomically(argv[1], grv::Make_Nes_Fixture().Bytes);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "%s\n", failure.what());
        return 1;
    }
    return 0;
}
