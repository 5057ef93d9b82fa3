/*
 * Runs the built command-line tool as a process of its own on files that the storage classes have
 * just written, and judges it by its output and exit code. This shows that the tool and the
 * library agree on both file formats. One file is then damaged to check the refusals.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "data_manager/binary_data_storage.h"
#include "data_manager/json_data_storage.h"
#include "data_manager/prefs.h"
#include "sample_dict.h"
#include "temp_folder.h"
#include "tools/run_command.h"

using namespace Packs;

namespace {

using ToolTests::ToolRun;

// Joins the error stream to the output, so that the reasons for a refusal can be searched in the
// same string.
ToolRun RunTool(const std::string& args) {
    return ToolTests::RunCommand(std::string(PIPEWORK_DATA_TOOL) + " " + args + " 2>&1");
}

TEST(DataToolTest, DumpsAndChecksFilesOfBothBackEnds) {
    PackTests::TempFolder folder;
    const DataDict sample = PackTests::SampleDictOfEveryKind();
    BinaryDataStorage binary(folder.Path(), "data.dat");
    JsonDataStorage json(folder.Path(), "data.json");
    for (const auto& [k, v] : sample.Entries()) {
        binary.SetData(k, v);
        json.SetData(k, v);
    }
    binary.SaveData(true);
    json.SaveData(true);
    Prefs prefs(folder.Path(), "prefs.dat", Prefs::Backend::Binary);
    prefs.SetString("CurrentLanguage", "de");
    prefs.Save();

    // Both files hold the same entries, so the expectations are shared and only the reported back
    // end differs.
    for (const auto& [file, backEnd] : {std::pair{"data.dat", "binary"}, std::pair{"data.json", "json"}}) {
        ToolRun dump = RunTool("dump " + folder.File(file));
        EXPECT_EQ(dump.exitCode, 0) << dump.output;
        EXPECT_NE(dump.output.find(std::string("\"backEnd\":\"") + backEnd + "\""), std::string::npos)
            << dump.output;
        // The decimal point is kept, so a whole float cannot be mistaken for an int in the dump.
        EXPECT_NE(dump.output.find(R"({"key":"ratioWhole","kind":"float","value":3.0})"), std::string::npos)
            << dump.output;
        // Maps are printed as arrays of pairs to keep their entry order. Sorted keys would put
        // "10" before "9".
        EXPECT_NE(dump.output.find(
                      R"({"key":"ScoreDictionary","kind":"map<string,int>","value":[["9",1],["10",2])"),
                  std::string::npos);
        // The sample contains NaN and infinity, for which JSON has no number, so parsing the whole
        // dump shows that they are written in a valid form.
        auto parsed = nlohmann::json::parse(dump.output, nullptr, false);
        EXPECT_FALSE(parsed.is_discarded()) << "dump prints valid JSON";
        EXPECT_EQ(parsed["entries"].size(), sample.Size());

        ToolRun check = RunTool("check " + folder.File(file));
        EXPECT_EQ(check.exitCode, 0) << check.output;
        EXPECT_NE(check.output.find("ok:"), std::string::npos);
    }
    ToolRun prefsDump = RunTool("dump " + folder.File("prefs.dat"));
    EXPECT_EQ(prefsDump.exitCode, 0);
    EXPECT_NE(prefsDump.output.find(R"({"key":"CurrentLanguage","kind":"string","value":"de"})"),
              std::string::npos);

    // Damage the binary file: check and dump both refuse with a reason.
    {
        // Opening for reading and writing keeps the content, so one byte changes and the size does
        // not. The enclosing block closes the stream, which flushes the byte before the tool reads
        // the file.
        std::fstream f(folder.File("data.dat"), std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(40);
        f.put('\x7f');
    }
    ToolRun damaged = RunTool("check " + folder.File("data.dat"));
    EXPECT_EQ(damaged.exitCode, 1);
    EXPECT_NE(damaged.output.find("checksum"), std::string::npos) << damaged.output;
    EXPECT_EQ(RunTool("dump " + folder.File("data.dat")).exitCode, 1);

    // The exit codes tell the outcomes apart: 1 for a damaged file, 2 for a missing one and 64 for
    // an unknown command.
    ToolRun missing = RunTool("check " + folder.File("nothing"));
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_EQ(RunTool("frobnicate x").exitCode, 64);
}

}  // namespace
