/*
 * Walks through the dialog that creates a data file, by keys and buttons, with files already lying
 * in the data folder. L starts the run and F opens the dialog, which proposes a date and a free
 * letter. The tests then confirm, type over or cancel the name, and check the screen and the
 * folder.
 */
#include <fstream>

#include "support/rig.h"

namespace kuv {
namespace {

using testing::IsEmpty;
using testing::IsSupersetOf;

TEST(CreateDataFile, ProposesAFreeNameAndNeverWritesOverAFile) {
  Rig rig;
  const auto folder = rig.device.Storage() / "My Documents/DATAKUVQZVQ7";
  std::filesystem::create_directories(folder);
  for (const char* name : {"122114A.QZW", "122114B.QZW", "other.txt"}) std::ofstream(folder / name) << "kept";
  rig.Keys("L F");
  EXPECT_THAT(rig.Texts(), IsSupersetOf({"Create Data File", "122114C", "122114A.QZW", "KUVQZ Files (*.QZW)"}));
  EXPECT_FALSE(rig.Sees("other.txt"));

  // Choosing a listed file takes its name into the field, so OK meets a file that exists. After
  // the message the proposal is back.
  rig.Press("122114A.QZW");
  rig.Press("OK");
  EXPECT_TRUE(rig.Sees("The file already exisits. Please enter another name"));
  rig.Keys("Return");
  EXPECT_TRUE(rig.Sees("122114C"));
  rig.Type("north field 1");
  rig.Keys("Return");
  EXPECT_THAT(rig.Texts(), IsSupersetOf({"StB", "F:north fi"}));
  EXPECT_EQ(bench::ReadFile(folder / "122114A.QZW"), "kept");
  // The records are 27 bytes long, so this is the start of the second one. It has room for nine
  // characters of the name, while the screen shows eight.
  EXPECT_EQ(bench::ReadFile(folder / "north field 1.QZW").substr(27, 18), "Hqnorth fie  0.200");
}

// What lies in the data folder, the name proposed, and a name typed over it that is refused all the same.
struct Taken {
  std::vector<std::string> files;
  std::string proposed;
  // Empty when the proposal itself is to be confirmed.
  std::string typed;
};

// The storage of the bench may tell a from A, so the program has to compare without regard to
// case. With all 26 letters taken it falls back on Z, and confirming that is refused too.
TEST(CreateDataFile, ANameThatDiffersOnlyInCaseIsTaken) {
  std::vector<std::string> everyLetter;
  for (char letter = 'a'; letter <= 'z'; ++letter) everyLetter.push_back(std::string("122114") + letter + ".QZW");
  for (const auto& [files, proposed, typed] :
       {Taken{{"122114a.qzw"}, "122114B", "122114A"}, {everyLetter, "\\My Documents\\DATAKUVQZVQ7\\122114Z.QZW", ""}}) {
    SCOPED_TRACE(proposed);
    Rig rig;
    const auto folder = rig.device.Storage() / "My Documents/DATAKUVQZVQ7";
    std::filesystem::create_directories(folder);
    for (const std::string& name : files) std::ofstream(folder / name) << "kept";
    rig.Keys("L F");
    EXPECT_TRUE(rig.Sees(proposed));
    if (!typed.empty()) rig.Type(typed);
    rig.Keys("Return");
    EXPECT_TRUE(rig.Sees("The file already exisits. Please enter another name"));
    rig.Keys("Return");
    EXPECT_TRUE(rig.Sees(proposed));
    EXPECT_EQ(rig.device.DataFiles().size(), files.size());
  }
}

TEST(CreateDataFile, CancellingOrFailingLeavesNoFileAndStaysInMonitor) {
  Rig rig;
  rig.Keys("L F Esc");
  // The first fault stops the file from being opened. The second strikes during a write, when the
  // file already exists and has to be removed again.
  for (const bench::Request& fault :
       {bench::Request{"fail-files", "open", "1", "1"}, {"fail-files", "write", "12", "1", "short"}}) {
    rig.Keys("F");
    // Set while the dialog is open, so that it strikes the creation that Return sets off.
    rig.Ask(fault);
    rig.Keys("Return");
    EXPECT_THAT(rig.Texts(), IsSupersetOf({"FILE ERROR", "Cannot create data file"}));
    rig.Keys("Return");
    EXPECT_THAT(rig.Texts(), IsSupersetOf({"Mon", "File"}));
    EXPECT_FALSE(rig.Sees("FILE ERROR"));
    EXPECT_THAT(rig.device.DataFiles(), IsEmpty());
  }
}

}  // namespace
}  // namespace kuv
