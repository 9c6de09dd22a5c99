/*
 * Evaluates one Jsonnet file with libjsonnet and returns its JSON. Each evaluation has a virtual
 * machine of its own, which calls back into Evaluator: Import fetches files through the
 * SourceReader, and Format fills in simple patterns. CodeOf puts the import of the quick `std`
 * before Jsonnet code, so its formatting reaches Format first and falls back to the standard
 * library when that gives null.
 */
#include "pack/sources/Jsonnet.h"

#include "engine/util/Strings.h"

#include <fmt/printf.h>
#include <nlohmann/json.hpp>

extern "C" {
#include <libjsonnet.h>
}

namespace pack {

namespace {

constexpr unsigned MostStackFrames = 5000;
constexpr unsigned MostTraceLines = 8;
// The default has the collector run all the time.
constexpr unsigned ObjectsBeforeCollecting = 500'000;

// The standard library formats text in Jsonnet itself, at half a millisecond a placeholder. Every file is given a
// `std` that does the common cases natively and leaves the rest, errors included, to the original.
constexpr std::string_view QuickStdName = "<quick std>";
// Holds no line break, so the line numbers in the evaluator's messages still match the file.
constexpr std::string_view QuickStdPrefix = "local std = import '<quick std>'; ";
// The values go to the native function as one string, since '' + an array gives its JSON text. An
// object, used for named placeholders, goes straight to std.format. `mod` is replaced as well
// because it formats when its left side is a string.
constexpr std::string_view QuickStd = R"(
    local native = std.native('format');
    local format(pattern, values) =
      local text = if std.type(values) == 'object' then null
                   else native(pattern, '' + (if std.type(values) == 'array' then values else [values]));
      if text == null then std.format(pattern, values) else text;
    std { format:: format, mod(a, b):: if std.type(a) == 'string' then format(a, b) else std.mod(a, b) })";

// Fills in one placeholder, or returns nothing where the original must decide. A width on "%s", a
// fraction for "%d", a negative number for "%x", and booleans, null or lists are all left to it.
std::optional<std::string> FormatValue(const std::string& placeholder, const nlohmann::json& value) {
    const bool isWhole = value.is_number_integer();
    if (placeholder == "%s" && value.is_string())
        return value.get<std::string>();
    if (placeholder == "%s" && value.is_number())
        return isWhole ? value.dump() : fmt::sprintf("%.17g", value.get<double>());
    if (placeholder.back() == 'd' && isWhole)
        return fmt::sprintf(placeholder, value.get<int64_t>());
    if (placeholder.back() == 'f' && value.is_number())
        return fmt::sprintf(placeholder, value.get<double>());
    if ((placeholder.back() == 'x' || placeholder.back() == 'X') && value.is_number_unsigned())
        return fmt::sprintf(placeholder, value.get<uint64_t>());
    return std::nullopt;
}

// Walks the pattern and drops each part once it is copied. "%02d:%s" with [7, "x"] gives "07",
// then ":" and "x". Returning nothing discards the partial text, and std.format starts again from
// the whole pattern.
std::optional<std::string> FormatQuickly(std::string_view pattern, const nlohmann::json& values) {
    std::string text;
    size_t used = 0;
    for (size_t start = pattern.find('%'); start != pattern.npos; start = pattern.find('%')) {
        // Skips width and precision. A flag such as "-" ends the placeholder early, as "%-", which
        // FormatValue does not take.
        const size_t end = pattern.find_first_not_of("0123456789.", start + 1);
        if (end == pattern.npos)
            return std::nullopt;
        const std::string placeholder(pattern.substr(start, end - start + 1));
        std::optional<std::string> filled;
        if (placeholder == "%%")
            filled = "%";
        else if (used < values.size())
            filled = FormatValue(placeholder, values[used++]);
        if (!filled)
            return std::nullopt;
        text.append(pattern.substr(0, start)).append(*filled);
        pattern.remove_prefix(end + 1);
    }
    // Left over values are an error too, which the original has to report.
    return used == values.size() ? std::optional(text.append(pattern)) : std::nullopt;
}

// The quick `std` itself has neither suffix, so it gets no prefix. Otherwise it would import
// itself, and its `std` would not be the built-in one.
std::string CodeOf(const SourceFile& file) {
    const bool isCode = file.path.ends_with(".jsonnet") || file.path.ends_with(".libsonnet");
    return isCode ? std::string(QuickStdPrefix) + file.content : file.content;
}

class Evaluator {
public:
    explicit Evaluator(SourceReader& imports) : m_imports(imports) {
        const char* const parameters[] = {"pattern", "values", nullptr};
        jsonnet_max_stack(m_vm.get(), MostStackFrames);
        jsonnet_max_trace(m_vm.get(), MostTraceLines);
        jsonnet_gc_min_objects(m_vm.get(), ObjectsBeforeCollecting);
        // The machine keeps this object's address for Import, so the object must not move while it
        // is in use.
        jsonnet_import_callback(m_vm.get(), &Import, this);
        jsonnet_native_callback(m_vm.get(), "format", &Format, m_vm.get(), parameters);
    }

    std::string Run(const SourceFile& file) {
        int failed = 0;
        char* output = jsonnet_evaluate_snippet(m_vm.get(), file.path.c_str(), CodeOf(file).c_str(), &failed);
        // The output is the JSON or, on failure, the message. It is copied and released before the
        // throw, so neither way leaks it.
        std::string text = output;
        jsonnet_realloc(m_vm.get(), output, 0);
        if (failed)
            throw std::runtime_error(std::string(engine::Trim(text)));
        return text;
    }

private:
    // Called from C code, which no exception may pass through, so a failure is returned as text
    // with `success` at 0. The path in `foundAt` is what later imports from that file are resolved
    // against.
    static char* Import(void* context, const char* base, const char* reference, char** foundAt, int* success) {
        Evaluator& self = *static_cast<Evaluator*>(context);
        try {
            const SourceFile quickStd{std::string(QuickStdName), std::string(QuickStd)};
            // Answered before the reader is asked, as the quick `std` is not in the tree and
            // should not count among the paths tried.
            const SourceFile& file = reference == QuickStdName ? quickStd : self.m_imports.Read(base, reference);
            *foundAt = self.Copy(file.path);
            *success = 1;
            return self.Copy(CodeOf(file));
        } catch (const std::exception& error) {
            *success = 0;
            return self.Copy(error.what());
        }
    }

    // Always reports success: null is the sign to fall back, also when the pattern is no string.
    // Parsing is told not to throw, and a failed parse gives a value that is no array.
    static JsonnetJsonValue* Format(void* context, const JsonnetJsonValue* const* arguments, int* success) {
        JsonnetVm* vm = static_cast<JsonnetVm*>(context);
        const char* pattern = jsonnet_json_extract_string(vm, arguments[0]);
        const auto values = nlohmann::json::parse(jsonnet_json_extract_string(vm, arguments[1]), nullptr, false);
        const auto text = pattern && values.is_array() ? FormatQuickly(pattern, values) : std::nullopt;
        *success = 1;
        return text ? jsonnet_json_make_string(vm, text->c_str()) : jsonnet_json_make_null(vm);
    }

    // The evaluator frees it.
    char* Copy(const std::string& text) {
        // The memory must come from the library's own allocator, with one byte more for the
        // closing zero.
        char* copy = jsonnet_realloc(m_vm.get(), nullptr, text.size() + 1);
        std::copy_n(text.c_str(), text.size() + 1, copy);
        return copy;
    }

    SourceReader& m_imports;
    std::unique_ptr<JsonnetVm, void (*)(JsonnetVm*)> m_vm{jsonnet_make(), &jsonnet_destroy};
};

} // namespace

std::string EvaluateJsonnet(const SourceFile& file, SourceReader& imports) {
    return Evaluator(imports).Run(file);
}

} // namespace pack
