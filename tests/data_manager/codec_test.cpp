/*
 * Puts the binary and JSON codecs through the same expectations: a dictionary comes back with its
 * kinds, entry order and values intact, and bad input is refused with a reason. A small table of
 * encode and decode functions drives the round trips. The refusal tests start from a good file or
 * a small tree and break it in one way. Hand-made CBOR is wrapped in a valid header first, so that
 * the binary decoder gets as far as the payload and has to judge its layout.
 */
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "data_manager/binary_data_codec.h"
#include "data_manager/json_data_codec.h"
#include "sample_dict.h"
#include "wrap_payload.h"

using namespace Packs;

namespace {

// Gives both back ends one signature, so a test can loop over them. decode returns false and fills
// the error string when it refuses its input; name only labels failures.
struct Codec {
    const char* name;
    std::function<std::string(const DataDict&)> encode;
    std::function<bool(std::string_view, DataDict&, std::string&)> decode;
};

const Codec kCodecs[] = {
    {"binary", &BinaryDataCodec::Encode, &BinaryDataCodec::Decode},
    {"json", &JsonDataCodec::Encode, &JsonDataCodec::Decode},
};

// Prints keys with their kinds for failure messages. A lost key, a changed order or a changed kind
// shows up here, but a difference in value alone does not.
std::string Dump(const DataDict& d) {
    std::string out;
    for (const auto& [k, v] : d.Entries()) out += k + ":" + KindName(KindOf(v)) + " ";
    return out;
}

TEST(DataCodecTest, EveryKindRoundTripsUnchangedThroughBothBackEnds) {
    const DataDict original = PackTests::SampleDictOfEveryKind();
    for (const auto& codec : kCodecs) {
        // The assertions below are shared by both back ends, so this trace is what tells which one
        // failed.
        SCOPED_TRACE(codec.name);
        std::string bytes = codec.encode(original);
        DataDict back;
        std::string error;
        // Ends the test on failure, because the checks below dereference what Find returns.
        ASSERT_TRUE(codec.decode(bytes, back, error)) << error;
        EXPECT_TRUE(back.Equals(original)) << Dump(back);

        // Kinds that a looser encoding would blur.
        EXPECT_EQ(KindOf(*back.Find("ratioWhole")), DataKind::Float);
        // 1000002.5 also fits a float exactly, so comparing values would not reveal a narrowing to
        // float; comparing kinds does.
        EXPECT_EQ(KindOf(*back.Find("money")), DataKind::Double);
        EXPECT_EQ(KindOf(*back.Find("count")), DataKind::Int);
        // Exact equality is intended: 0.1f has to return as the very same float, even after a trip
        // through decimal text.
        EXPECT_EQ(std::get<float>(*back.Find("ratio")), 0.1f);
        // NaN is unequal to itself, so EXPECT_EQ could never pass here.
        EXPECT_TRUE(std::isnan(std::get<float>(*back.Find("ratioNaN"))));

        // Map order survives: the rank point rebuild walks "ScoreDictionary" in entry order.
        auto scores = std::get<std::shared_ptr<StringIntMap>>(*back.Find("ScoreDictionary"));
        std::vector<std::string> order;
        for (const auto& [id, _] : *scores) order.push_back(id);
        EXPECT_EQ(order, (std::vector<std::string>{"9", "10", "1", "100", "55", "2"}));
        auto won = std::get<std::shared_ptr<IntStringSetMap>>(*back.Find("DailyPuzzleWon"));
        EXPECT_EQ(won->at(738885).size(), 3u);
        EXPECT_TRUE(won->at(738885).count("b"));

        // Encoding is a pure function of the dictionary.
        EXPECT_EQ(codec.encode(back), bytes);
    }
}

TEST(DataCodecTest, EmptyDictionaryRoundTrips) {
    // Encoding nothing must still produce some bytes: the next test shows that the binary decoder
    // refuses a file of zero length.
    for (const auto& codec : kCodecs) {
        DataDict back;
        std::string error;
        ASSERT_TRUE(codec.decode(codec.encode(DataDict()), back, error)) << codec.name << ": " << error;
        EXPECT_EQ(back.Size(), 0u);
    }
}

// Each case damages a copy of one good file, and the expected reason shows which check caught it.
// Files of the wrong length have to be called truncated or trailing rather than a checksum
// mismatch, so the length must be judged before the checksum.
TEST(DataCodecTest, BinaryRejectsEveryKindOfDamageWithAReason) {
    const std::string good = BinaryDataCodec::Encode(PackTests::SampleDictOfEveryKind());
    struct Case {
        const char* what;
        std::function<std::string(std::string)> damage;
        const char* reason;
    };
    const Case cases[] = {
        {"empty", [](std::string) { return std::string(); }, "empty"},
        {"json instead", [](std::string) { return std::string("{}"); }, "PWDS"},
        {"header only", [](std::string s) { return s.substr(0, 12); }, "truncated header"},
        {"cut in half", [](std::string s) { return s.substr(0, s.size() / 2); }, "truncated"},
        {"one byte short", [](std::string s) { return s.substr(0, s.size() - 1); }, "truncated"},
        {"trailing bytes", [](std::string s) { return s + "x"; }, "trailing"},
        {"flipped bit",
         [](std::string s) {
             // Flips a single bit in the middle and keeps the size, so the length checks pass and
             // the checksum has to notice.
             s[s.size() / 2] ^= 0x10;
             return s;
         },
         "checksum"},
        {"zeroed tail",
         [](std::string s) {
             // Overwrites the last 40 bytes with 40 zeros. The size stays the same, so this must
             // not be reported as truncation.
             s.replace(s.size() - 40, 40, 40, static_cast<char>(0));
             return s;
         },
         "checksum"},
        {"newer layout",
         [](std::string s) {
             // The payload is untouched here; the refusal has to name the layout version, so a
             // reader learns that the file is newer and not damaged.
             s[4] = 2;
             return s;
         },
         "layout version"},
    };
    for (const auto& c : cases) {
        DataDict out;
        std::string error;
        EXPECT_FALSE(BinaryDataCodec::Decode(c.damage(good), out, error)) << c.what;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
        // A refusal leaves the output empty, so a caller cannot pick up entries that were read
        // before the damage was found.
        EXPECT_EQ(out.Size(), 0u) << c.what;
    }
}

using PackTests::WrapPayload;

// A payload that passes the header and checksum but breaks the layout must still be refused.
TEST(DataCodecTest, BothBackEndsRefuseTreesThatBreakTheLayout) {
    {
        // The wrapping itself is sound: a payload of the right layout is accepted, so the refusals
        // below come from the layout and not from the header.
        std::string cbor;
        nlohmann::json::to_cbor(
            nlohmann::json::parse(R"({"format":"pipework-data","version":1,"entries":[["a","int",1]]})"),
            cbor);
        DataDict out;
        std::string error;
        ASSERT_TRUE(BinaryDataCodec::Decode(WrapPayload(cbor), out, error)) << error;
        EXPECT_EQ(out.Size(), 1u);
    }
    // Each text breaks one rule. For example, 2147483648 is one more than the largest 32-bit int,
    // 1e300 is a valid double but too large for a float, the int-keyed map has a string as its
    // key, the set repeats "a", and the colour has only r, g and b. Repeated keys are refused
    // instead of letting the last one win.
    const char* texts[] = {
        R"([])",
        R"({"format":"other","version":1,"entries":[]})",
        R"({"format":"pipework-data","version":2,"entries":[]})",
        R"({"format":"pipework-data","version":1})",
        R"({"format":"pipework-data","version":1,"entries":[["a","int"]]})",
        R"({"format":"pipework-data","version":1,"entries":[["a","long",1]]})",
        R"({"format":"pipework-data","version":1,"entries":[["a","int",2147483648]]})",
        R"({"format":"pipework-data","version":1,"entries":[["a","int",1.5]]})",
        R"({"format":"pipework-data","version":1,"entries":[["a","float",1e300]]})",
        R"({"format":"pipework-data","version":1,"entries":[["a","bool",1]]})",
        R"({"format":"pipework-data","version":1,"entries":[["a","int",1],["a","int",2]]})",
        R"({"format":"pipework-data","version":1,"entries":[["m","map<string,int>",[["x",1],["x",2]]]]})",
        R"({"format":"pipework-data","version":1,"entries":[["m","map<int,bool>",[["1",true]]]]})",
        R"({"format":"pipework-data","version":1,"entries":[["m","map<int,set<string>>",[[1,["a","a"]]]]]})",
        R"({"format":"pipework-data","version":1,"entries":[["c","color",{"r":1,"g":1,"b":1}]]})",
        R"({"format":"pipework-data","version":1,"entries":[["s","list<SessionData>",[{"time":"yesterday","length":1}]]]})",
        R"({"format":"pipework-data","version":1,"entries":[["a","float","nan"]]})",
        R"({"format":"pipework-data","version":1,"entries":[["a","int",1]]} trailing)",
        R"({"format":"pipework-data","version":1,"entries":[["a","int",1]])",
    };
    for (const char* text : texts) {
        DataDict out;
        std::string error;
        EXPECT_FALSE(JsonDataCodec::Decode(text, out, error)) << text;
        EXPECT_FALSE(error.empty()) << text;

        // The last argument turns parse exceptions off and yields a discarded value instead. The
        // last two texts are not valid JSON, so they have no CBOR form and test the JSON back end
        // alone.
        auto tree = nlohmann::json::parse(text, nullptr, false);
        if (tree.is_discarded()) continue;
        std::string cbor;
        nlohmann::json::to_cbor(tree, cbor);
        // Without this the message left by the JSON decoder would satisfy the check below, even if
        // the binary decoder gave no reason.
        error.clear();
        EXPECT_FALSE(BinaryDataCodec::Decode(WrapPayload(cbor), out, error)) << "binary " << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

TEST(DataCodecTest, DeepNestingIsRefusedWithoutExhaustingTheStack) {
    // Far deeper than the recursive CBOR reader could survive.
    const std::size_t depth = 200000;
    std::string cbor(depth, static_cast<char>(0x81));  // array of one element, nested
    // The innermost element is the integer 0, which completes the CBOR. Depth is then the fault to
    // report, not a missing end.
    cbor.push_back(0x00);
    DataDict out;
    std::string error;
    EXPECT_FALSE(BinaryDataCodec::Decode(WrapPayload(cbor), out, error));
    EXPECT_NE(error.find("nested too deeply"), std::string::npos) << error;

    // These brackets are never closed, so a full parse would fail as well. The expected reason
    // proves that the depth limit answers first.
    std::string text(depth, '[');
    error.clear();
    EXPECT_FALSE(JsonDataCodec::Decode(text, out, error));
    EXPECT_NE(error.find("nested too deeply"), std::string::npos) << error;
}

TEST(DataCodecTest, HugeDeclaredLengthsAreRefused) {
    // An array claiming 2^63 elements, then nothing.
    std::string cbor = "\x9b\x7f\xff\xff\xff\xff\xff\xff\xff";
    DataDict out;
    std::string error;
    // The refusal must arrive as a return value with a reason. Reserving room for the declared
    // count would throw or exhaust memory instead.
    EXPECT_FALSE(BinaryDataCodec::Decode(WrapPayload(cbor), out, error));
    EXPECT_FALSE(error.empty());
}

// Pins the exact text. Entries keep their insertion order, a comma ends each entry line but the
// last, and the kind stands beside the value, so that 3 is read back as an int and not as a float.
TEST(DataCodecTest, JsonFileHasOneEntryPerLine) {
    DataDict d;
    d.SetData("HintCount", std::int32_t{3});
    d.SetData("Music", true);
    EXPECT_EQ(JsonDataCodec::Encode(d),
              "{\"format\":\"pipework-data\",\"version\":1,\"entries\":[\n"
              "[\"HintCount\",\"int\",3],\n"
              "[\"Music\",\"bool\",true]\n"
              "]}\n");
}

}  // namespace
