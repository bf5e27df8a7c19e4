/*
 * Makes a uniquely named folder and deletes it with its contents on destruction.
 */
#include "tests/support/tempfolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace kestrane::test {

TempFolder::TempFolder()
{
    // mkdtemp replaces the X's in this very string, which then holds the real path.
    std::string pattern = (std::filesystem::temp_directory_path() / "kestrane-ledger-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("no temporary folder");
    path_ = pattern;
}

TempFolder::~TempFolder()
{
    std::error_code error;
    // With an error code, a failed removal does not throw from the destructor.
    std::filesystem::remove_all(path_, error);
}

std::string FileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace kestrane::test
