// `analyse FILE`: analyses the MUD program in FILE against the loaded commands, socials and
// skills tables; prints "OK" or the analyser's error, then the rooms, objects and mobiles
// the program names.
#include <cstdio>
#include <string>
#include <vector>

#include "analysis/ProgramAnalyser.h"
#include "cli/Cli.h"
#include "text/FileIO.h"

namespace {

// Program texts hold CR LF between lines; a file with bare line feeds is read as if it had them.
std::string WithCrLf(const std::string& bytes) {
  std::string text;
  text.reserve(bytes.size());
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r')) text += '\r';
    text += bytes[i];
  }
  return text;
}

std::string VnumLine(const char* label, const std::vector<int32_t>& vnums) {
  std::string line = label;
  for (int32_t vnum : vnums) line += " " + std::to_string(vnum);
  return line + "\n";
}

}  // namespace

int RunAnalyseCommand(SCliContext& context) {
  std::vector<std::string> files;
  std::string problem;
  if (!ParseCliCommandLine(context, {}, {"FILE"}, files, problem)) return CliUsageError(context, problem);
  CServerTables& serverData = context.workspace.serverData;
  if (serverData.commands.empty() || serverData.socials.empty() || serverData.skills.empty())
    return CliUsageError(context, "analyse needs the commands, socials and skills tables "
                                  "(--commands, --socials, --skills)");
  const std::string& path = files.front();
  std::string bytes;
  if (!ReadWholeFile(path, bytes)) {
    std::fprintf(stderr, "tarnwick-cli: cannot read %s\n", path.c_str());
    return kCliFileError;
  }

  std::string text = WithCrLf(bytes);
  std::string error;
  SProgramVnums vnums;
  bool failed = AnalyseProgram(serverData, text, error, vnums);
  PrintOut((failed ? error : std::string("OK")) + "\n" + VnumLine("rooms:", vnums.rooms) +
           VnumLine("objects:", vnums.objects) + VnumLine("mobiles:", vnums.mobiles));
  return failed ? kCliFileError : kCliDone;
}
