/*
 * Turns a dictionary into a JSON tree and back, and parses stored text or bytes into such a tree.
 * Writing goes through ToTree, which visits each value with ToTreeVisitor. Reading takes two
 * steps: ParseText or ParseCbor drives DepthLimitedBuilder to get a tree, then FromTree checks the
 * header and lets Reader convert each entry by its named kind. The visitor and Reader must stay
 * mirror images, since a shape that only one of them knows cannot survive a save and load.
 * Failures come back as false plus a reason in the error string.
 */
#include "data_manager/data_dict_tree.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <limits>

namespace Packs {

namespace {
using json = nlohmann::json;

// ---- writing ----

template <typename F>
json FloatToTree(F value) {
    // JSON has no number for NaN or the infinities, so they travel as strings, which
    // Reader::Double turns back into the same values.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if constexpr (std::is_same_v<F, float>) {
        // Write the float's own shortest text (0.1f as 0.1, not 0.10000000149011612) when the
        // double of that text still reads back as the very same float.
        char buffer[32];
        // The shortest text of a float fits well within 32 characters. It is not null-terminated,
        // so the end pointer is what bounds the read below.
        auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
        double shortest = 0;
        if (std::from_chars(buffer, end, shortest).ec == std::errc() && static_cast<float>(shortest) == value)
            return shortest;
    }
    // Doubles come straight here. A float does so only if its short text failed the round trip;
    // widening a float to double is exact, so no value is lost either way.
    return static_cast<double>(value);
}

// std::visit needs an overload for each alternative of DataValue, so a new kind needs one here as
// well as a case in Reader::Value.
struct ToTreeVisitor {
    json operator()(bool v) const { return v; }
    json operator()(std::int32_t v) const { return v; }
    json operator()(float v) const { return FloatToTree(v); }
    json operator()(double v) const { return FloatToTree(v); }
    json operator()(const std::string& v) const { return v; }
    json operator()(const SerializedColor& c) const {
        return {{"r", FloatToTree(c.r)},
                {"g", FloatToTree(c.g)},
                {"b", FloatToTree(c.b)},
                {"a", FloatToTree(c.a)}};
    }
    json operator()(const SerializedDate& d) const {
        return {{"year", d.year}, {"month", d.month}, {"day", d.day},
                {"hour", d.hour}, {"mins", d.mins},   {"seconds", d.seconds}};
    }
    json operator()(const SerializedPosition& p) const {
        return {{"x", FloatToTree(p.x)}, {"y", FloatToTree(p.y)}, {"z", FloatToTree(p.z)}};
    }
    json operator()(const SerializedVector2& p) const {
        return {{"x", FloatToTree(p.x)}, {"y", FloatToTree(p.y)}};
    }

    template <typename M>
    static json Pairs(const std::shared_ptr<M>& map) {
        // Maps become arrays of pairs because JSON object keys must be strings and this json type
        // sorts them. An int-to-bool map holding 2 then 1 is written as [[2,true],[1,false]], with
        // key type and order kept.
        json out = json::array();
        // A null map is written like an empty one, so it reads back as an empty map.
        if (!map) return out;
        out.get_ref<json::array_t&>().reserve(map->size());
        for (const auto& [k, v] : *map) out.push_back(json::array({k, ValueOf(v)}));
        return out;
    }
    template <typename V>
    static json ValueOf(const V& v) {
        // Only the set is copied member by member, in its own order; ints, bools, strings and int
        // lists convert to json by themselves.
        if constexpr (std::is_same_v<V, StringSet>) {
            json arr = json::array();
            for (const auto& s : v) arr.push_back(s);
            return arr;
        } else {
            return v;
        }
    }
    json operator()(const std::shared_ptr<StringIntMap>& m) const { return Pairs(m); }
    json operator()(const std::shared_ptr<IntBoolMap>& m) const { return Pairs(m); }
    json operator()(const std::shared_ptr<StringBoolMap>& m) const { return Pairs(m); }
    json operator()(const std::shared_ptr<IntStringMap>& m) const { return Pairs(m); }
    json operator()(const std::shared_ptr<IntIntListMap>& m) const { return Pairs(m); }
    json operator()(const std::shared_ptr<IntStringSetMap>& m) const { return Pairs(m); }
    json operator()(const std::shared_ptr<SessionDataList>& list) const {
        json out = json::array();
        if (!list) return out;
        for (const auto& s : *list)
            out.push_back({{"time", s.time.ToIsoString()}, {"length", FloatToTree(s.length)}});
        return out;
    }
};

// ---- reading ----

class Reader {
  public:
    explicit Reader(std::string& error) : error_(error) {}

    // Keeps the first reason and returns false, so callers can write return Fail(...). The
    // innermost check runs first, so its precise reason wins over the general one added further
    // out. The error string has to start empty, or its old text stays.
    bool Fail(const std::string& why) {
        if (error_.empty()) error_ = why;
        return false;
    }

    // Accepts whole numbers that fit 32 bits and nothing else: 5.0 is refused because it is stored
    // as a floating number, and 2147483648 because it is one past the maximum.
    bool Int(const json& j, std::int32_t& out) {
        if (j.is_number_integer() || j.is_number_unsigned()) {
            // The library keeps non-negative parsed integers as unsigned 64-bit. They are compared
            // in that type, since a huge one read as signed could turn negative and slip past the
            // range check.
            if (j.is_number_unsigned()) {
                auto u = j.get<std::uint64_t>();
                if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) return false;
                out = static_cast<std::int32_t>(u);
                return true;
            }
            auto i = j.get<std::int64_t>();
            if (i < std::numeric_limits<std::int32_t>::min() || i > std::numeric_limits<std::int32_t>::max())
                return false;
            out = static_cast<std::int32_t>(i);
            return true;
        }
        return false;
    }

    // Any number will do here, integers included, so 1 reads as 1.0. Of the strings, only the
    // three that FloatToTree writes are accepted, with exact spelling.
    bool Double(const json& j, double& out) {
        if (j.is_number()) {
            out = j.get<double>();
            return true;
        }
        if (j.is_string()) {
            const auto& s = j.get_ref<const std::string&>();
            if (s == "NaN")
                out = std::numeric_limits<double>::quiet_NaN();
            else if (s == "Infinity")
                out = std::numeric_limits<double>::infinity();
            else if (s == "-Infinity")
                out = -std::numeric_limits<double>::infinity();
            else
                return false;
            return true;
        }
        return false;
    }

    bool Float(const json& j, float& out) {
        double d = 0;
        if (!Double(j, d)) return false;
        // A finite double beyond the float range, such as 1e39, cannot be converted meaningfully
        // and is refused. Infinity and NaN skip this test because float can hold them.
        if (std::isfinite(d) && std::fabs(d) > static_cast<double>(FLT_MAX)) return false;
        out = static_cast<float>(d);
        return true;
    }

    bool String(const json& j, std::string& out) {
        if (!j.is_string()) return false;
        out = j.get_ref<const std::string&>();
        return true;
    }

    bool Bool(const json& j, bool& out) {
        if (!j.is_boolean()) return false;
        out = j.get<bool>();
        return true;
    }

    // An object holding exactly the named fields.
    static const json* Field(const json& j, const char* name) {
        auto it = j.find(name);
        return it == j.end() ? nullptr : &*it;
    }
    template <std::size_t N>
    bool HasExactly(const json& j, const char* const (&names)[N]) {
        // Object keys are unique, so a matching count plus the presence of all N names leaves no
        // room for an extra field.
        if (!j.is_object() || j.size() != N) return false;
        for (const char* n : names)
            if (!Field(j, n)) return false;
        return true;
    }

    // Converts j to the given kind. out is assigned only after the whole value has been read, so a
    // failure leaves it as it was. The kind comes from the entry's text, never from the shape of
    // j, because an empty array would fit any map or list.
    bool Value(const json& j, DataKind kind, DataValue& out) {
        switch (kind) {
            case DataKind::Bool: {
                bool v = false;
                if (!Bool(j, v)) return false;
                out = v;
                return true;
            }
            case DataKind::Int: {
                std::int32_t v = 0;
                if (!Int(j, v)) return false;
                out = v;
                return true;
            }
            case DataKind::Float: {
                float v = 0;
                if (!Float(j, v)) return false;
                out = v;
                return true;
            }
            case DataKind::Double: {
                double v = 0;
                if (!Double(j, v)) return false;
                out = v;
                return true;
            }
            case DataKind::String: {
                std::string v;
                if (!String(j, v)) return false;
                out = std::move(v);
                return true;
            }
            case DataKind::Color: {
                static const char* const names[] = {"r", "g", "b", "a"};
                SerializedColor c;
                // HasExactly must come first: indexing a const json with a missing key is
                // undefined, and the short-circuit keeps j["r"] from running until the key is
                // known to exist. The other records and Sessions rely on the same order.
                if (!HasExactly(j, names) || !Float(j["r"], c.r) || !Float(j["g"], c.g) ||
                    !Float(j["b"], c.b) || !Float(j["a"], c.a))
                    return false;
                out = c;
                return true;
            }
            case DataKind::Date: {
                static const char* const names[] = {"year", "month", "day", "hour", "mins", "seconds"};
                SerializedDate d;
                if (!HasExactly(j, names) || !Int(j["year"], d.year) || !Int(j["month"], d.month) ||
                    !Int(j["day"], d.day) || !Int(j["hour"], d.hour) || !Int(j["mins"], d.mins) ||
                    !Int(j["seconds"], d.seconds))
                    return false;
                out = d;
                return true;
            }
            case DataKind::Position: {
                static const char* const names[] = {"x", "y", "z"};
                SerializedPosition p;
                if (!HasExactly(j, names) || !Float(j["x"], p.x) || !Float(j["y"], p.y) ||
                    !Float(j["z"], p.z))
                    return false;
                out = p;
                return true;
            }
            case DataKind::Vector2: {
                static const char* const names[] = {"x", "y"};
                SerializedVector2 p;
                if (!HasExactly(j, names) || !Float(j["x"], p.x) || !Float(j["y"], p.y)) return false;
                out = p;
                return true;
            }
            // Each collection reader puts a new shared object into out, so nothing is shared with
            // earlier values.
            case DataKind::StringIntMap:
                return Map<StringIntMap>(j, out);
            case DataKind::IntBoolMap:
                return Map<IntBoolMap>(j, out);
            case DataKind::StringBoolMap:
                return Map<StringBoolMap>(j, out);
            case DataKind::IntStringMap:
                return Map<IntStringMap>(j, out);
            case DataKind::IntIntListMap:
                return Map<IntIntListMap>(j, out);
            case DataKind::IntStringSetMap:
                return Map<IntStringSetMap>(j, out);
            case DataKind::SessionDataList:
                return Sessions(j, out);
        }
        // Reached only if kind holds a number outside the enumeration.
        return false;
    }

    // The One overloads let Map read keys and values of different types with the same call; the
    // C++ type of the output picks the reader. A new map type needs an overload for each key or
    // value type not yet listed.
    bool One(const json& j, std::int32_t& out) { return Int(j, out); }
    bool One(const json& j, bool& out) { return Bool(j, out); }
    bool One(const json& j, std::string& out) { return String(j, out); }
    bool One(const json& j, std::vector<int>& out) {
        if (!j.is_array()) return false;
        out.reserve(j.size());
        for (const auto& e : j) {
            std::int32_t v = 0;
            if (!Int(e, v)) return false;
            out.push_back(v);
        }
        return true;
    }
    bool One(const json& j, StringSet& out) {
        if (!j.is_array()) return false;
        out.reserve(j.size());
        for (const auto& e : j) {
            if (!e.is_string()) return false;
            // insert reports false for a member already present. Dropping it quietly would make
            // the set smaller than the file says, so the file is refused.
            if (!out.insert(e.get<std::string>()).second) return Fail("duplicate member in a set");
        }
        return true;
    }

    // Reads an array of [key, value] pairs into a new map, inserting in file order. A failed pair
    // drops the whole map, since out is set only at the end.
    template <typename M>
    bool Map(const json& j, DataValue& out) {
        if (!j.is_array()) return false;
        auto map = std::make_shared<M>();
        map->reserve(j.size());
        for (const auto& pair : j) {
            if (!pair.is_array() || pair.size() != 2) return false;
            typename M::key_type key{};
            typename M::mapped_type value{};
            if (!One(pair[0], key) || !One(pair[1], value)) return false;
            // emplace keeps the first entry on a repeated key, so without this check
            // [[1,true],[1,false]] would load as true and lose the second pair unnoticed.
            if (!map->emplace(std::move(key), std::move(value)).second) return Fail("duplicate key in a map");
        }
        out = std::move(map);
        return true;
    }

    bool Sessions(const json& j, DataValue& out) {
        if (!j.is_array()) return false;
        auto list = std::make_shared<SessionDataList>();
        list->reserve(j.size());
        static const char* const names[] = {"time", "length"};
        for (const auto& e : j) {
            SessionData s;
            // Checks that time is a string before get<std::string>, which throws on other types;
            // FromTree has no try block to catch that.
            if (!HasExactly(e, names) || !e["time"].is_string()) return false;
            if (!DateTime::TryParseIso(e["time"].get<std::string>(), s.time)) return false;
            if (!Double(e["length"], s.length)) return false;
            list->push_back(s);
        }
        out = std::move(list);
        return true;
    }

  private:
    std::string& error_;
};

// A DOM builder that refuses to go deeper than the layout can need, so that hostile input cannot
// exhaust the stack of the recursive CBOR reader.
class DepthLimitedBuilder {
  public:
    using number_integer_t = json::number_integer_t;
    using number_unsigned_t = json::number_unsigned_t;
    using number_float_t = json::number_float_t;
    using string_t = json::string_t;
    using binary_t = json::binary_t;

    // Passing false keeps the wrapped DOM builder from throwing on parse errors; they are reported
    // through the return value and error instead.
    explicit DepthLimitedBuilder(json& root) : dom_(root, false) {}

    bool null() { return dom_.null(); }
    bool boolean(bool v) { return dom_.boolean(v); }
    bool number_integer(number_integer_t v) { return dom_.number_integer(v); }
    bool number_unsigned(number_unsigned_t v) { return dom_.number_unsigned(v); }
    bool number_float(number_float_t v, const string_t& s) { return dom_.number_float(v, s); }
    bool string(string_t& v) { return dom_.string(v); }
    // Binary values and nulls are built into the tree like the rest, but no method of Reader
    // accepts them, so an entry holding one is refused later.
    bool binary(binary_t& v) { return dom_.binary(v); }
    bool start_object(std::size_t n) {
        // The depth and size checks run before the DOM builder is touched. It is then given -1,
        // meaning unknown length, so it does not act on the declared size itself.
        return Deeper() && Sized(n) && dom_.start_object(static_cast<std::size_t>(-1));
    }
    bool key(string_t& v) { return dom_.key(v); }
    bool end_object() {
        // Undoes the step made in start_object, so depth_ counts containers open now, not
        // containers seen: a long flat list of pairs stays shallow.
        --depth_;
        return dom_.end_object();
    }
    bool start_array(std::size_t n) {
        return Deeper() && Sized(n) && dom_.start_array(static_cast<std::size_t>(-1));
    }
    bool end_array() {
        --depth_;
        return dom_.end_array();
    }
    template <typename Exception>
    bool parse_error(std::size_t, const std::string&, const Exception& ex) {
        // Returning false ends the parse. An error set earlier is kept.
        if (error.empty()) error = ex.what();
        return false;
    }

    bool is_errored() const { return dom_.is_errored() || !error.empty(); }
    std::string error;

  private:
    // Counts the container being opened before comparing, so 16 nested levels pass and the 17th
    // stops the parse. The count is not put back on refusal, which makes a builder good for one
    // parse only.
    bool Deeper() {
        if (++depth_ > DataDictTree::kMaxDepth) {
            error = "nested too deeply";
            return false;
        }
        return true;
    }
    // A size of -1 marks a container whose length is not given in advance, as in JSON text, and
    // passes.
    bool Sized(std::size_t n) {
        // A declared length can never exceed the bytes that follow; huge ones are lies.
        if (n != static_cast<std::size_t>(-1) && n > (std::size_t{1} << 32)) {
            error = "impossible container size";
            return false;
        }
        return true;
    }

    nlohmann::detail::json_sax_dom_parser<json> dom_;
    int depth_ = 0;
};

bool FinishParse(bool ok, DepthLimitedBuilder& builder, json& tree, std::string& error) {
    if (!ok || builder.is_errored()) {
        error = builder.error.empty() ? "cannot be parsed" : builder.error;
        // Drops the partly built tree, so a caller that ignores the result sees null, which
        // FromTree refuses for having no top-level object.
        tree = json();
        return false;
    }
    return true;
}
}  // namespace

// The kind name travels with the value because JSON alone cannot tell a float from a double or one
// empty map from another.
json DataDictTree::EntryToTree(const std::string& key, const DataValue& value) {
    return json::array({key, KindName(KindOf(value)), std::visit(ToTreeVisitor{}, value)});
}

json DataDictTree::ToTree(const DataDict& dict) {
    json entries = json::array();
    entries.get_ref<json::array_t&>().reserve(dict.Size());
    for (const auto& [key, value] : dict.Entries()) entries.push_back(EntryToTree(key, value));
    // This json type sorts object keys, so the saved order is entries, format, version;
    // FillFromTree looks them up by name and does not depend on it.
    json tree = json::object();
    tree["format"] = kFormat;
    tree["version"] = kVersion;
    tree["entries"] = std::move(entries);
    return tree;
}

bool DataDictTree::FromTree(const json& tree, DataDict& out, std::string& error) {
    // Build aside so that a refused file never leaves a half-filled dictionary behind.
    out = DataDict();
    DataDict built;
    if (!FillFromTree(tree, built, error)) return false;
    out = std::move(built);
    return true;
}

// Checks the header first, then adds the entries in file order, which becomes the dictionary
// order. It stops at the first bad entry with earlier ones already in out, which is why FromTree
// hands it a temporary.
bool DataDictTree::FillFromTree(const json& tree, DataDict& out, std::string& error) {
    Reader reader(error);
    if (!tree.is_object()) return reader.Fail("not a storage file (no top-level object)");
    const json* format = Reader::Field(tree, "format");
    if (!format || !format->is_string() || format->get<std::string>() != kFormat)
        return reader.Fail("not a storage file (format is not \"pipework-data\")");
    const json* version = Reader::Field(tree, "version");
    std::int32_t v = 0;
    // With kVersion at 1, version 0 is refused here as bad and version 2 below as newer, since its
    // layout may differ.
    if (!version || !reader.Int(*version, v) || v < 1) return reader.Fail("missing or bad version");
    if (v > kVersion) return reader.Fail("written by a newer version (" + std::to_string(v) + ")");
    const json* entries = Reader::Field(tree, "entries");
    if (!entries || !entries->is_array()) return reader.Fail("missing entries");

    std::size_t index = 0;
    for (const auto& entry : *entries) {
        // Counts from zero, so the first entry is reported as entry 0.
        std::string where = "entry " + std::to_string(index++);
        if (!entry.is_array() || entry.size() != 3 || !entry[0].is_string() || !entry[1].is_string())
            return reader.Fail(where + " is not [key, kind, value]");
        const auto& key = entry[0].get_ref<const std::string&>();
        DataKind kind{};
        if (!KindFromName(entry[1].get_ref<const std::string&>(), kind))
            return reader.Fail(where + " (" + key + ") has an unknown kind " + entry[1].get<std::string>());
        // SetData would silently overwrite the earlier value, so repeats are caught before it is
        // called.
        if (out.Contains(key)) return reader.Fail("duplicate key " + key);
        DataValue value;
        if (!reader.Value(entry[2], kind, value)) {
            // Shows only if the reader gave no reason of its own: a repeated map key is reported
            // as "duplicate key in a map", without the entry number.
            return reader.Fail(where + " (" + key + ") does not hold a valid " + KindName(kind));
        }
        out.SetData(key, std::move(value));
    }
    return true;
}

bool DataDictTree::ParseText(std::string_view text, json& tree, std::string& error) {
    tree = json();
    DepthLimitedBuilder builder(tree);
    bool ok = false;
    try {
        // The true makes trailing text after the first value an error, and the false makes
        // comments an error.
        ok = json::sax_parse(text, &builder, nlohmann::detail::input_format_t::json, true, false);
    } catch (const std::exception& ex) {
        // Syntax errors arrive through parse_error; this covers exceptions thrown while the tree
        // is being built.
        builder.error = ex.what();
    }
    return FinishParse(ok, builder, tree, error);
}

bool DataDictTree::ParseCbor(std::string_view bytes, json& tree, std::string& error) {
    tree = json();
    DepthLimitedBuilder builder(tree);
    bool ok = false;
    try {
        // Strict here means that bytes left over after the first CBOR item are an error, so a file
        // with a tail added is refused.
        ok = json::sax_parse(bytes, &builder, nlohmann::detail::input_format_t::cbor, true);
    } catch (const std::exception& ex) {
        builder.error = ex.what();
    }
    return FinishParse(ok, builder, tree, error);
}

}  // namespace Packs
