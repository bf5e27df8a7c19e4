#pragma once
// libcsv as a CSV batch reads with it: strict, every line end reported as the
// end of a row (so that a blank line is a row), blanks kept as part of a field.

#include <csv.h>

#include <cstddef>
#include <string_view>

namespace kestrane::cli {

class CsvParser {
public:
    using FieldCallback = void (*)(void* text, std::size_t size, void* data);
    using RowCallback = void (*)(int end, void* data);
    using Realloc = void* (*)(void*, std::size_t);

    // `grow`, where given, grows the field buffer in place of realloc (a test counts its calls).
    explicit CsvParser(char delimiter, Realloc grow = nullptr);
    ~CsvParser();
    CsvParser(const CsvParser&) = delete;
    CsvParser& operator=(const CsvParser&) = delete;

    // Parses what it can of `text`, handing each field and each row end to the
    // callbacks with `data`; returns the bytes taken, fewer than all when the
    // row is malformed. A field's buffer grows by at least its size each time
    // (libcsv's own step is 128 bytes: thousands of copies for a field of a
    // megabyte), so a field of n bytes costs O(n).
    //   "4/6\n2/1\n" -> fields "4/6" and "2/1", each followed by a row end '\n'
    std::size_t Parse(std::string_view text, FieldCallback on_field, RowCallback on_row, void* data);

    bool Malformed();

    // Ends the last row; false when a quoted field is never closed.
    bool Finish(FieldCallback on_field, RowCallback on_row, void* data);

    // Forgets the row being read, to go on from the next line.
    void Restart();

private:
    void Start();

    const char delimiter_;
    const Realloc grow_;
    csv_parser parser_{};
};

} // namespace kestrane::cli
