// What a save writes reads back as it was: every 8-bit byte of a text, in both forms, and the
// spells of objects in areas of every version.
#include <gtest/gtest.h>

#include <string>

#include "formats/AreaReader.h"
#include "formats/AreaWriter.h"
#include "model/TarnwickDoc.h"
#include "analysis/HeadlessWorkspace.h"
#include "serverdata/ServerDataFiles.h"
#include "support/TestSupport.h"

namespace {
const std::string kRoot = TARNWICK_SOURCE_DIR;
}  // namespace

namespace {

// Every byte but the string terminator survives a read and a write in either form: texts are
// the bytes read, never re-encoded.
TEST(AreaBytes, EveryEightBitByteSurvivesBothForms) {
  std::string highBytes;
  for (int byte = 0x80; byte <= 0xFF; ++byte) highBytes += static_cast<char>(byte);
  std::string area = testsupport::ReadFile(testsupport::FixturePath("areas/smaug_hamlet.are"));
  const std::string line = "a tall guard in a caf\xE9-brown cloak.";
  size_t at = area.find(line);
  ASSERT_NE(at, std::string::npos);
  area.replace(at, line.size(), "A tall guard " + highBytes + " cloak.");

  for (EAreaType writeType : {EAreaType::Smaug, EAreaType::Rom}) {
    CHeadlessWorkspace workspace;
    ASSERT_TRUE(LoadSkillsFile(workspace, kRoot + "/examples/smaug/skills.dat"));  // a version 1 area
    CTarnwickDoc doc(workspace);
    doc.areaType = EAreaType::Smaug;
    doc.title = "bytes.are";
    ASSERT_TRUE(LoadArea(doc, area));
    doc.areaType = writeType;
    std::string saved;
    saved = std::string(WriteArea(doc, AreaSaveOptions(doc)).Bytes());
    // The file's CR LF stay in its own form; the other form is a new file, LF by default.
    const char* lineEnd = writeType == EAreaType::Smaug ? "\r\n" : "\n";
    EXPECT_NE(saved.find("A tall guard " + highBytes + " cloak." + lineEnd), std::string::npos)
        << "form " << static_cast<int>(writeType);
  }
}

}  // namespace

namespace {

// Spells of scrolls, potions and pills come back after a save whatever the area's version.
TEST(AreaVersions, SpellsSurviveASaveInEveryVersion) {
  std::string area = testsupport::ReadFile(testsupport::FixturePath("areas/smaug_hamlet.are"));
  for (int version : {0, 1, 2}) {
    SCOPED_TRACE(version);
    CHeadlessWorkspace workspace;
    ASSERT_TRUE(LoadSkillsFile(workspace, kRoot + "/examples/smaug/skills.dat"));
    CTarnwickDoc doc(workspace);
    doc.areaType = EAreaType::Smaug;
    doc.title = "versions.are";
    ASSERT_TRUE(LoadArea(doc, area));
    doc.areaHeader->version = version;
    std::string saved;
    saved = std::string(WriteArea(doc, AreaSaveOptions(doc)).Bytes());

    CTarnwickDoc again(workspace);
    again.areaType = EAreaType::Smaug;
    again.title = "versions.are";
    ASSERT_TRUE(LoadArea(again, saved));
    ASSERT_EQ(again.objectList.size(), doc.objectList.size());
    auto original = doc.objectList.begin();
    for (const auto& object : again.objectList) EXPECT_EQ(object->values, (*original++)->values);
  }
}

}  // namespace
