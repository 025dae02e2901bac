// Writes the mixed document of the tests to a file, so that its conversions can be checked outside of them.
#include <fstream>
#include <iostream>

#include "mixed_document.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: " << argv[0] << " FILE.pdf\n";
        return 2;
    }
    std::ofstream file(argv[1], std::ios::binary);
    file << lumvex::test::mixedDocument().bytes();
    return file.flush() ? 0 : 1;
}
