#pragma once
// A folder of its own for each test's ledger files, removed afterwards.

#include <string>

namespace kestrane::test {

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // A path inside it: File("ledger.sqlite") -> "/tmp/kestrane-ledger-XXXXXX/ledger.sqlite"
    std::string File(const std::string& name) const { return path_ + "/" + name; }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// The file's bytes; "" when it cannot be read.
std::string FileBytes(const std::string& path);

} // namespace kestrane::test
