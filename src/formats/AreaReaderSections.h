#pragma once
// The section readers of the area reader, each called with the reader positioned after the
// section name, and the item parts both forms share.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "model/Item.h"
#include "platform/PackedText.h"
#include "model/OriginalText.h"

class CAreaLoad;
class CExit;
class CExtraDescription;
class CMobile;
class CMUDObject;
class CMUDprogram;
class CRoom;

// Sections read the same in both forms.
void ReadAuthorSection(CAreaLoad& load);
void ReadVersionSection(CAreaLoad& load);
void ReadNeighborSection(CAreaLoad& load);
void ReadClimateSection(CAreaLoad& load);
void ReadRangesSection(CAreaLoad& load);
void ReadResetMessageSection(CAreaLoad& load);
void ReadFlagsSection(CAreaLoad& load);
void ReadEconomySection(CAreaLoad& load);
void ReadResetsSection(CAreaLoad& load);
void ReadShopsSection(CAreaLoad& load);
void ReadRepairsSection(CAreaLoad& load);
void ReadSpecialsSection(CAreaLoad& load);
void ReadHelpsSection(CAreaLoad& load);

// SMAUG form of the type-dependent sections.
void ReadSmaugAreaSection(CAreaLoad& load);
void ReadSmaugMobilesSection(CAreaLoad& load);
void ReadSmaugObjectsSection(CAreaLoad& load);
void ReadSmaugRoomsSection(CAreaLoad& load);

// ROM form of the type-dependent sections.
void ReadRomAreaSection(CAreaLoad& load);
void ReadRomMobilesSection(CAreaLoad& load);
void ReadRomObjectsSection(CAreaLoad& load);
void ReadRomRoomsSection(CAreaLoad& load);

// "#<vnum>" records up to "#0". The record reader is given each vnum and gives back the letter
// after the record, which must be the next "#"; any other letter fails with missingHashError.
// The text of each record is recorded as an item of the kind.
void ReadVnumRecords(CAreaLoad& load, ETextRun kind, const char* missingHashError,
                     const std::function<char(int32_t)>& readRecord);
// The parts after an object's fields up to the next "#": "A" affects, "E" extra descriptions,
// ">" programs, and the letters a form adds, which readFormPart reads and reports as known.
// Gives the letter that ends the parts.
char ReadObjectParts(CAreaLoad& load, CMUDObject& object,
                     bool (*readFormPart)(CAreaLoad& load, CMUDObject& object, char letter));

// Item parts of both forms.
// Name, short, long and look descriptions of a mobile: the long description loses one final
// line break and is checked against the length limit; both descriptions get a capital first
// letter.
void ReadMobileTexts(CAreaLoad& load, CMobile& mobile);
// "NdS+P": the separators are read as single characters without looking at them, so a "-"
// in place of the "+" is taken as the separator.
void ReadDice(CAreaLoad& load, int32_t& count, int32_t& size, int32_t& plus);
// A value named by a spell's name, with the value the name gave: a name that names no known
// spell (-1) warns and is kept for the writer; the empty name and "NONE" name no spell.
void SetSpellValue(CAreaLoad& load, CMUDObject& object, size_t index, const std::string& word, int32_t value);
// "*" and the rest of the line, appended to the comment lines (CR LF between lines).
void AppendCommentLine(CAreaLoad& load, std::string& lines);
void AppendLines(std::string& lines, const std::string& more);
void AppendLines(CPackedText& lines, const std::string& more);
// "A": location and modifier, appended to the object's affects.
void ReadAffect(CAreaLoad& load, CMUDObject& object);
// Keywords and description, appended to the owner's list.
void ReadExtraDescription(CAreaLoad& load, CMUDitem& owner, ItemList<CExtraDescription>& list);
// The direction number after "D", checked against the `direction` list, and a new exit for it
// at the end of the room's exits.
CExit& NewExit(CAreaLoad& load, CRoom& room);
// The program block after a ">" letter: programs appended to the owner's list, analysed, up
// to the "|" that ends the block.
void LoadPrograms(CAreaLoad& load, CMUDitem& owner, ItemList<CMUDprogram>& programs);
// The length of a text as the server shows it: without the blanks at the ends of its lines.
size_t ShownLength(std::string_view text);
// A small letter a-z at the front becomes a capital.
void CapitaliseFirst(std::string& text);
