/*
 * Runs a command on one record of field texts and keeps what it writes as typed members. RunFields
 * lends a MemberWriter to cli::RunRecord, and the writer's overrides turn the command's writes
 * into Member values, appended through Add to the record in the order they arrive. The writer owns
 * nothing: it fills the Record that RunFields declared before it and returns afterwards. When
 * RunRecord reports an error the members are dropped, so a caller finds either members or a
 * message.
 */
#include "python/records.h"

#include "cli/batch.h"
#include "cli/commands/commands.h"
#include "cli/result.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace kestrane::python {
namespace {

// Collects the members a command writes.
class MemberWriter final : public cli::ResultWriter {
public:
    explicit MemberWriter(Record& record)
        : record_(record)
    {
    }

    MemberWriter& Text(std::string_view key, std::string_view text) override
    {
        return Add(key, std::string(text));
    }
    MemberWriter& OptionalText(std::string_view key, const std::optional<std::string>& text) override
    {
        return text ? Add(key, *text) : Add(key, std::monostate{});
    }
    MemberWriter& Texts(std::string_view key, const std::vector<std::string>& texts) override
    {
        // Matched on the exact key: the list is split into one member a label, so no member called
        // "labels" is stored.
        if (key == "labels")
            return Labels(texts);
        return Add(key, texts);
    }
    MemberWriter& Number(std::string_view key, std::string_view digits) override
    {
        // The number arrives already as text, and null is spelt out in it, so it has to be caught
        // before Read, which would make it NaN.
        if (digits == "null")
            return Add(key, std::monostate{});
        return Add(key, Read(digits));
    }
    MemberWriter& Numbers(std::string_view key, const std::vector<int>& numbers) override
    {
        // Member has no list of whole numbers, so the ints are widened to double, which holds a
        // 32-bit int exactly.
        return Add(key, std::vector<double>(numbers.begin(), numbers.end()));
    }
    MemberWriter& Numbers(std::string_view key, const std::vector<double>& numbers) override
    {
        return Add(key, numbers);
    }
    MemberWriter& Value(std::string_view key, std::optional<double> value) override
    {
        // NaN and infinity have no JSON number, so they are stored as null, just like an absent
        // value.
        if (!value || !std::isfinite(*value))
            return Add(key, std::monostate{});
        return Add(key, *value);
    }
    MemberWriter& Values(std::string_view key, std::span<const double> values) override
    {
        return Add(key, std::vector<double>(values.begin(), values.end()));
    }
    // A window's field writes: each field's name and then its text, side by side.
    MemberWriter& Writes(std::string_view key, const std::vector<FieldWrite>& writes) override
    {
        // The list has two entries a write: the field of write i stands at 2i and its text at 2i +
        // 1.
        std::vector<std::string> texts;
        for (const FieldWrite& write : writes) {
            texts.emplace_back(write.field);
            texts.push_back(write.text);
        }
        return Add(key, std::move(texts));
    }

protected:
    // A table row after row.
    MemberWriter& TableRows(std::string_view key, const std::string* const* rows, std::size_t row_count,
                            std::size_t column_count) override
    {
        // Rows are flattened and the column count is not stored: with 3 columns, row 1 starts at
        // index 3. A reader must know the width to split them again.
        std::vector<std::string> texts;
        for (std::size_t r = 0; r < row_count; ++r)
            texts.insert(texts.end(), rows[r], rows[r] + column_count);
        return Add(key, std::move(texts));
    }

private:
    MemberWriter& Add(std::string_view key, Member member)
    {
        record_.members.emplace_back(std::string(key), std::move(member));
        return *this;
    }

    // The digits the command line prints: a double's 17 digits, or a count.
    static double Read(std::string_view digits)
    {
        // from_chars leaves the value alone when it finds no number, so such text comes back as
        // NaN. It also ignores the locale and expects '.', the separator RunFields passes.
        double value = std::numeric_limits<double>::quiet_NaN();
        std::from_chars(digits.data(), digits.data() + digits.size(), value);
        return value;
    }

    // "EU Odds = 1.67" -> eu "1.67", each notation the converter wrote.
    MemberWriter& Labels(const std::vector<std::string>& labels)
    {
        for (const std::string& label : labels) {
            // In "EU Odds = 1.67" the first space is at 2, giving the name "EU", and " = " is at
            // 7, so the text starts at 10. A label with no space becomes the name whole.
            const std::size_t space = label.find(' ');
            const std::size_t equals = label.find(" = ");
            std::string name = label.substr(0, space);
            for (char& c : name)
                c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
            // A label without " = " is kept whole as the text.
            Add(name, equals == std::string::npos ? label : label.substr(equals + 3));
        }
        return *this;
    }

    // A reference, so the record must outlive the writer.
    Record& record_;
};

} // namespace

const cli::Command* CommandNamed(std::string_view name)
{
    // The match is exact and case-sensitive, and the first command of that name wins.
    for (const cli::Command* command : cli::AllCommands()) {
        if (command->name == name)
            return command;
    }
    return nullptr;
}

Record RunFields(const cli::Command& command, cli::Fields fields)
{
    Record record;
    MemberWriter writer(record);
    record.error = cli::RunRecord(command, '.', "record", fields, writer);
    // Members written before the failure would look like a partial answer.
    if (record.error)
        record.members.clear();
    return record;
}

} // namespace kestrane::python
