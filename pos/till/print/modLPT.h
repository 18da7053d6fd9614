#pragma once
// The till's channel to its text printer. A document is the lines written by
// PrintLine up to the next EndPrint. In text mode ([POS] Draft "1") the lines
// go to "LPT1:" or, with [POS] PrintDestination 1, to the print file
// ([Main] PrintFile); each line is cut to the line length ([POS] LenChar),
// written in the single-byte code page and ended by CR LF. Control codes are
// ordinary characters of a line and count towards its length.
//
// A failure of the channel (a port or file that cannot be opened or written)
// is reported once per document through the error report; the rest of that
// document is dropped, and the caller goes on (a payment is never stopped by
// its receipt).
#include <functional>
#include <string>

namespace modLPT {

// ESC/P codes, the till's whole printer command vocabulary. The till sends no
// cash-drawer pulse: the ESC "p" entries are proportional spacing.
inline const std::string Reset{"\x1b@"};
inline const std::string CondensedOn{"\x1b\x0f"};
inline const std::string CondensedOff{"\x12"};
inline const std::string ItalicOn{
    "\x1b"
    "4"};
inline const std::string ItalicOff{
    "\x1b"
    "5"};
inline const std::string BoldOn{
    "\x1b"
    "E"};
inline const std::string BoldOff{
    "\x1b"
    "F"};
inline const std::string DoubleStrikeOn{
    "\x1b"
    "G"};
inline const std::string DoubleStrikeOff{
    "\x1b"
    "H"};
inline const std::string GraphicCharTable{"\x1bt\x01"};
inline const std::string Unidirectional{"\x1bU\x01"};
inline const std::string DraftQuality{std::string("\x1bx", 2) + '\0'};
inline const std::string RomanLQ{std::string("\x1bx\x01\x1bk", 5) + '\0'};
inline const std::string SansSerifLQ{"\x1bx\x01\x1bk\x01"};
inline const std::string LineFeed{"\n"};
inline const std::string ProportionalOn{"\x1bp\x01"};
inline const std::string ProportionalOff{std::string("\x1bp", 2) + '\0'};
inline const std::string LetterQuality{"\x1bx\x01"};
inline const std::string PrestigeLQ{"\x1bx\x01\x1bk\x03"};
inline const std::string ScriptLQ{"\x1bx\x01\x1bk\x04"};
inline const std::string Superscript{std::string("\x1bS", 2) + '\0'};
inline const std::string Subscript{"\x1bS\x01"};
inline const std::string ScriptOff{"\x1bT"};
inline const std::string Pica{"\x1bP"};
inline const std::string Elite{"\x1bM"};
inline const std::string Pitch15{"\x1bg"};
inline const std::string PicaCondensed{"\x1bP\x0f"};
inline const std::string EliteCondensed{"\x1bM\x0f"};
inline const std::string DoubleWidthLine{"\x1b\x0e"};
inline const std::string DoubleWidthOff{"\x14"};

// The line length: [POS] LenChar, 50 when it is missing, zero or negative.
int LineLength();

// Writes one composed line to the current document (opening it first).
void PrintLine(const std::string& text);
// Ends the current document: in text mode closes the channel (and, with the
// print-file destination and printing on, shows the file in the viewer); in
// Windows-printer mode ends the system printer's document.
void EndPrint();
// Ends a page of the current document, as the paper is changed: the printer
// gets the page, and the document goes on with the next line (a print file
// keeps every page; a new document empties it). In Windows-printer mode ends
// the system printer's document.
void EndPage();

// Where "LPT1:" writes: the device or file named by [Ports] LPT1 in the
// program folder's settings, by default the file LPT1.TXT in the program folder.
std::string PortPath();

// What shows the print file at the end of a document (the desktop's viewer
// by default); tests put their own here.
void SetViewer(std::function<void(const std::string& file)> viewer);

// The text as the printer's single-byte code page (Windows-1252) has it; a
// character it lacks becomes "?".
std::string ToPrinterCodePage(const std::string& utf8);

}  // namespace modLPT
