// The socials file: "#SOCIAL" records of keyword lines, ended by "#END".
#include "serverdata/RecordFields.h"
#include "serverdata/ServerDataFiles.h"
#include "serverdata/TableFile.h"

namespace {

// Name and CharNoArg are the two fields ReadSocial insists on. The other messages get no line when
// empty and read back as empty.
constexpr SRecordField<CSocial> kSocialFields[] = {
    TextField("Name", &CSocial::name, EWrite::Always),
    TextField("CharNoArg", &CSocial::charNoArg, EWrite::Always),
    TextField("OthersNoArg", &CSocial::othersNoArg),
    TextField("CharFound", &CSocial::charFound),
    TextField("OthersFound", &CSocial::othersFound),
    TextField("VictFound", &CSocial::victFound),
    TextField("CharAuto", &CSocial::charAuto),
    TextField("OthersAuto", &CSocial::othersAuto),
};

// OthersNoArg and OthersFound have 11 letters, so column 12 leaves them a single blank before the
// text.
constexpr int kValueColumn = 12;

// The unnamed list is there to fit the shared reader signature: a social gathers no warnings,
// since an unknown keyword raises an error.
void ReadSocial(CTextReader& reader, CSocial& social, std::vector<std::string>&) {
  ReadRecordFields<CSocial>(reader, kSocialFields, social, SNoSpecialFields{});
  // Checked after the whole record is read, so an absent line and an empty text fail alike.
  if (social.name.empty()) ThrowError("Name not found");
  if (social.charNoArg.empty()) ThrowError("CharNoArg not found");
}

// The tables go unused because no social field is written as a list name.
void WriteSocial(CTextWriter& writer, const CSocial& social, const CTables&) {
  WriteRecordFields<CSocial>(writer, "SOCIAL", kSocialFields, social, kValueColumn, SNoSpecialFields{});
}

// SortSocials is passed along with the members so that the shared code can order this table by
// name.
const STableFile<CSocial> kSocialsFile = {
    "socials", "Socials", "SOCIAL", "Socials files (*.dat)|*.dat||",
    &CServerTables::socials, &CServerTables::socialsChanged, &CServerTables::socialsLineEnds, &CServerTables::SortSocials,
    ReadSocial, WriteSocial,
};

}  // namespace

bool LoadSocialsFile(CServerDataContext& workspace, const std::string& path) {
  return LoadTableFile(workspace, kSocialsFile, path);
}
bool AskAndLoadSocialsFile(CServerDataContext& workspace) { return AskAndLoadTableFile(workspace, kSocialsFile); }
bool WriteSocialsFile(CServerDataContext& workspace, const std::string& path) {
  return WriteTableFile(workspace, kSocialsFile, path);
}
ESaveResult SaveSocialsFile(CServerDataContext& workspace) { return SaveTableFile(workspace, kSocialsFile); }
bool CloseSocialsFile(CServerDataContext& workspace) { return CloseTableFile(workspace, kSocialsFile); }
