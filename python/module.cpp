// The Python module's native half: fair odds over whole arrays, and every
// kestrane-calc command on records of field texts. The interpreter is let go
// while the books are worked; kestrane/__init__.py gives the functions their
// Python signatures and documentation.

#include "python/fairarray.h"
#include "python/matchmodel.h"
#include "python/records.h"

#include "cli/commands/commands.h"

#include "odds/error.h"
#include "odds/margin/method.h"

#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <thread>

namespace py = pybind11;

namespace kestrane::python {
namespace {

[[noreturn]] void Refuse(std::string message)
{
    throw ErrorException(Error{ErrorKind::Input, std::move(message)});
}

MarginMethod MethodNamed(const std::string& name)
{
    Result<MarginMethod> method = MethodCalled(name);
    if (!method.ok())
        throw ErrorException(std::move(method).error());
    return *method;
}

const cli::Command& CommandOf(const std::string& name)
{
    if (const cli::Command* command = CommandNamed(name))
        return *command;
    Refuse("\"" + name + "\" is not a command of kestrane-calc");
}

py::object ErrorList(std::size_t rows, const RowErrors& errors)
{
    py::list list(rows);
    for (std::size_t r = 0; r < rows; ++r)
        list[r] = py::none();
    for (const auto& [row, message] : errors)
        list[row] = py::str(message);
    return list;
}

// fair(prices, method, threads): prices a C-ordered float64 array of n books x k
// outcomes; threads 0 for one a processor.
py::dict Fair(const py::array_t<double, py::array::c_style | py::array::forcecast>& prices, const std::string& name,
              unsigned threads)
{
    if (threads == 0)
        threads = std::max(1U, std::thread::hardware_concurrency());
    const MarginMethod method = MethodNamed(name);
    if (prices.ndim() != 2)
        Refuse("the prices must be a table of books, one a row, not an array of " + std::to_string(prices.ndim())
               + " dimensions");
    const auto rows = static_cast<std::size_t>(prices.shape(0));
    const auto columns = static_cast<std::size_t>(prices.shape(1));
    py::array_t<double> probabilities({rows, columns});
    py::array_t<double> fair_odds({rows, columns});
    py::array_t<double> margin(rows);
    py::array_t<double> parameter(rows);
    const FairTables out{probabilities.mutable_data(), fair_odds.mutable_data(), margin.mutable_data(),
                         parameter.mutable_data()};
    const double* cells = prices.data();
    RowErrors errors;
    {
        py::gil_scoped_release free;
        errors = FairRowsThreaded(method, cells, rows, columns, out, threads);
    }
    py::dict result;
    result["probabilities"] = probabilities;
    result["fair_odds"] = fair_odds;
    result["margin"] = margin;
    result["parameter"] = parameter;
    result["error"] = ErrorList(rows, errors);
    return result;
}

// A value as the text a field would hold: None and NaN are an empty field,
// bytes their UTF-8, a float its shortest exact text, anything else its str().
std::string FieldText(const py::handle& value)
{
    if (value.is_none())
        return {};
    if (PyFloat_Check(value.ptr()) && std::isnan(PyFloat_AsDouble(value.ptr())))
        return {};
    if (PyBytes_Check(value.ptr()))
        return FieldText(value.attr("decode")("utf-8", "replace"));
    const py::str text = py::isinstance<py::str>(value) ? py::reinterpret_borrow<py::str>(value) : py::str(value);
    Py_ssize_t size = 0;
    const char* utf8 = PyUnicode_AsUTF8AndSize(text.ptr(), &size);
    if (utf8 == nullptr) {
        // A lone surrogate ("\ud800"), which no UTF-8 text holds.
        PyErr_Clear();
        Refuse("the text " + py::repr(text).cast<std::string>().substr(0, 80) + " holds a character UTF-8 cannot write");
    }
    return std::string(utf8, static_cast<std::size_t>(size));
}

// One field of many records: a text for every record, or one text for all.
struct FieldColumn {
    std::vector<std::string> texts;
    bool shared = true;
};

FieldColumn ColumnOf(const py::handle& value, std::size_t& rows)
{
    FieldColumn column;
    if (!py::isinstance<py::str>(value) && py::hasattr(value, "__array__")) {
        // numpy arrays and pandas columns: their items as Python values.
        const py::object items = py::module_::import("numpy").attr("asarray")(value);
        if (items.attr("ndim").cast<int>() == 0)
            return ColumnOf(items.attr("item")(), rows);
        return ColumnOf(items.attr("tolist")(), rows);
    }
    if (py::isinstance<py::str>(value) || !(py::isinstance<py::list>(value) || py::isinstance<py::tuple>(value))) {
        column.texts.push_back(FieldText(value));
        return column;
    }
    const py::sequence items = py::reinterpret_borrow<py::sequence>(value);
    const std::size_t count = items.size();
    if (rows != std::numeric_limits<std::size_t>::max() && count != rows)
        Refuse("every field given for many records needs one value a record: " + std::to_string(rows) + " and "
               + std::to_string(count) + " given");
    rows = count;
    column.shared = false;
    column.texts.reserve(count);
    for (const py::handle item : items)
        column.texts.push_back(FieldText(item));
    return column;
}

py::object MemberObject(const Member& member)
{
    return std::visit(
        [](const auto& value) -> py::object {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, std::monostate>)
                return py::none();
            else
                return py::cast(value);
        },
        member);
}

// The columns of many records: numbers in a float64 array (NaN where a
// record has none), texts and lists in lists (None where it has none), and
// the error column, every record's message or None.
py::dict Columns(const std::vector<Record>& records)
{
    std::vector<std::string> keys;
    // A member is numeric where some record has a number for it and none anything else.
    struct Kinds {
        bool number = false;
        bool other = false;
    };
    std::map<std::string, Kinds> kinds;
    for (const Record& record : records) {
        for (const auto& [key, member] : record.members) {
            const auto [found, added] = kinds.try_emplace(key);
            if (added)
                keys.push_back(key);
            if (std::holds_alternative<double>(member))
                found->second.number = true;
            else if (!std::holds_alternative<std::monostate>(member))
                found->second.other = true;
        }
    }
    py::dict result;
    const std::size_t rows = records.size();
    for (const std::string& key : keys) {
        if (key == "error")
            continue;
        if (kinds[key].number && !kinds[key].other) {
            py::array_t<double> values(rows);
            double* cells = values.mutable_data();
            for (std::size_t r = 0; r < rows; ++r)
                cells[r] = std::numeric_limits<double>::quiet_NaN();
            for (std::size_t r = 0; r < rows; ++r) {
                for (const auto& [name, member] : records[r].members) {
                    if (name == key && std::holds_alternative<double>(member))
                        cells[r] = std::get<double>(member);
                }
            }
            result[py::str(key)] = values;
        } else {
            py::list values(rows);
            for (std::size_t r = 0; r < rows; ++r) {
                values[r] = py::none();
                for (const auto& [name, member] : records[r].members) {
                    if (name == key)
                        values[r] = MemberObject(member);
                }
            }
            result[py::str(key)] = values;
        }
    }
    py::list errors(rows);
    for (std::size_t r = 0; r < rows; ++r)
        errors[r] = records[r].error ? py::object(py::str(*records[r].error)) : py::object(py::none());
    result["error"] = errors;
    return result;
}

// run(command, fields): fields in the command's order, each a value for every
// record or one for all. A single record (no field a sequence) gives its
// members or raises its error; many give columns.
py::object Run(const std::string& name, const py::sequence& fields)
{
    const cli::Command& command = CommandOf(name);
    if (fields.size() > command.start_texts.size()) {
        Refuse(std::string(command.name) + " takes at most " + std::to_string(command.start_texts.size())
               + " fields, not " + std::to_string(fields.size()));
    }
    std::size_t rows = std::numeric_limits<std::size_t>::max();
    std::vector<FieldColumn> columns;
    for (const py::handle field : fields)
        columns.push_back(ColumnOf(field, rows));
    const bool many = rows != std::numeric_limits<std::size_t>::max();
    std::vector<Record> records(many ? rows : 1);
    {
        py::gil_scoped_release free;
        cli::Fields texts(columns.size());
        for (std::size_t r = 0; r < records.size(); ++r) {
            for (std::size_t f = 0; f < columns.size(); ++f)
                texts[f] = columns[f].shared ? columns[f].texts[0] : columns[f].texts[r];
            records[r] = RunFields(command, texts);
        }
    }
    if (many)
        return Columns(records);
    if (records[0].error)
        Refuse(*records[0].error);
    py::dict members;
    for (const auto& [key, member] : records[0].members) {
        if (key != "error")
            members[py::str(key)] = MemberObject(member);
    }
    return members;
}

// The input field names of a command, as its CSV sheet heads them.
std::vector<std::string> FieldNames(const std::string& name)
{
    return CommandOf(name).csv.fields;
}

std::vector<std::string> CommandNames()
{
    std::vector<std::string> names;
    for (const cli::Command* command : cli::AllCommands())
        names.emplace_back(command->name);
    return names;
}

} // namespace
} // namespace kestrane::python

PYBIND11_MODULE(_kestrane, m)
{
    using namespace kestrane::python;
    m.doc() = "The native half of the kestrane module; use the functions of kestrane itself.";
    // kestrane.Error, a ValueError carrying the program's message.
    py::register_exception<kestrane::ErrorException>(m, "Error", PyExc_ValueError);
    m.def("fair", &Fair, py::arg("prices"), py::arg("method"), py::arg("threads"));
    m.def("run", &Run, py::arg("command"), py::arg("fields"));
    m.def("field_names", &FieldNames, py::arg("command"));
    m.def("command_names", &CommandNames);
    AddMatchModel(m);
    m.attr("method_names") = std::string(kestrane::MarginMethodNames());
}
