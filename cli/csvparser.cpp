#include "cli/csvparser.h"

#include <algorithm>
#include <new>

namespace kestrane::cli {
namespace {

// Blanks are part of a field's text, as in the window's field.
int NoBlanks(unsigned char)
{
    return 0;
}

// libcsv's own growth step, kept as the least one.
constexpr std::size_t kLeastStep = 128;

} // namespace

CsvParser::CsvParser(char delimiter, Realloc grow)
    : delimiter_(delimiter)
    , grow_(grow)
{
    Start();
}

CsvParser::~CsvParser()
{
    csv_free(&parser_);
}

void CsvParser::Start()
{
    if (csv_init(&parser_, CSV_STRICT | CSV_REPALL_NL | CSV_STRICT_FINI) != 0)
        throw std::bad_alloc();
    csv_set_delim(&parser_, static_cast<unsigned char>(delimiter_));
    csv_set_space_func(&parser_, NoBlanks);
    if (grow_ != nullptr)
        csv_set_realloc_func(&parser_, grow_);
}

std::size_t CsvParser::Parse(std::string_view text, FieldCallback on_field, RowCallback on_row, void* data)
{
    // libcsv grows a field by a fixed step; the step is made the buffer's size
    // (and at least the text's, so that one call grows it once at most), which
    // doubles it.
    csv_set_blk_size(&parser_, std::max({kLeastStep, parser_.entry_size, text.size()}));
    return csv_parse(&parser_, text.data(), text.size(), on_field, on_row, data);
}

bool CsvParser::Malformed()
{
    return csv_error(&parser_) == CSV_EPARSE;
}

bool CsvParser::Finish(FieldCallback on_field, RowCallback on_row, void* data)
{
    return csv_fini(&parser_, on_field, on_row, data) == 0;
}

void CsvParser::Restart()
{
    csv_free(&parser_);
    Start();
}

} // namespace kestrane::cli
