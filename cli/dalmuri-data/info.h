#pragma once
// The summaries `info` prints, one procedure a format, each reading the
// file through the game's own reader (a damaged file fails as it would in
// the game) and filling the summary's parts.
#include <cstdint>
#include <string>
#include <vector>

#include "cli/dalmuri-data/data_file.h"
#include "cli/dalmuri-data/recognise.h"
#include "cli/dalmuri-data/summary.h"


// Fills `out.top` (and `out.problem` for a file that reads but is not
// whole); a damaged file is a FatalError.
void SummariseFile(DataFormat format, const InfoFile& file, FileSummary& out);

// The families, in their own files.
void BankSummary(const InfoFile& file, Summary& s);
void PictureSummary(const InfoFile& file, Summary& s);
void ArchiveSummary(const InfoFile& file, Summary& s);
void EditorPictureSummary(const InfoFile& file, Summary& s);
void HangulFontSummary(const InfoFile& file, Summary& s);
void AsciiFontSummary(const InfoFile& file, Summary& s);
void PaletteSummary(const InfoFile& file, Summary& s);

void MapSummary(const InfoFile& file, Summary& s);
void BundleSummary(const InfoFile& file, Summary& s);
void DontLinesSummary(const InfoFile& file, Summary& s);
void LinkedLinesSummary(const InfoFile& file, Summary& s);
void TextPotSummary(const InfoFile& file, Summary& s);
void BinaryPotSummary(const InfoFile& file, Summary& s);

void AnimationIndexSummary(const InfoFile& file, Summary& s);
void AnimationImagesSummary(const InfoFile& file, Summary& s);
void CharacterActionsSummary(const InfoFile& file, Summary& s);

void ZsSourceSummary(const InfoFile& file, Summary& s);
void CompiledScriptSummary(const InfoFile& file, Summary& s);
void DeclarationsSummary(const InfoFile& file, Summary& s);

void SaveSummary(const InfoFile& file, FileSummary& out);
void SettingsSummary(const InfoFile& file, Summary& s);
void KeyRecordingSummary(const InfoFile& file, Summary& s);
void WaveSummary(const InfoFile& file, Summary& s);
void MovieSummary(const InfoFile& file, Summary& s);
