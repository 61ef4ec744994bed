/*
 * Checks the two steps that turn a byte stream into sentences: SentenceFramer cuts out lines, and
 * ItemRebuilder joins records that arrive last part first.
 */
#include "acquisition/sentences/framer.h"
#include "acquisition/sentences/items.h"
#include "core/text.h"
#include "support/framing.h"

namespace kuv {
namespace {

using testing::ElementsAre;

std::vector<std::string> LinesIn(const std::string& stream) {
  std::vector<std::string> lines;
  // The clock is fixed at 0 because only the bytes are compared.
  for (const InstrumentFrame& line : FramesIn(stream, SentenceFramer([] { return Tick{0}; })))
    lines.push_back(line.bytes);
  return lines;
}

TEST(SentenceFramer, FindsTheNextLineAfterACutOneOrNoise) {
  const std::string good = "$PDTQ,1700,2000\r\n";
  for (const std::string& noise : {good.substr(0, 9), good.substr(1), std::string(500, '\xFF'), std::string("\n\n")})
    EXPECT_THAT(LinesIn(noise + good), ElementsAre(good));
}

TEST(SentenceFramer, DropsALineThatIsTooLongRatherThanCuttingIt) {
  const auto line = [](std::size_t length) { return Padded("$", length) + "\r\n"; };
  // The limit is 127 characters before the line end. The 5000 must vanish whole, with no piece
  // passing for a line, and the short line shows that the framer recovers.
  EXPECT_THAT(LinesIn(line(128) + line(127) + line(5000) + line(3)), ElementsAre(line(127), line(3)));
}

TEST(ItemRebuilder, PutsWholeItemsTogetherAndDropsDamagedOnes) {
  // A record's text is its place among them, newest first.
  const auto sentencesIn = [](std::string_view kinds) {
    ItemRebuilder items;
    std::string sentences;
    for (std::size_t place = 0; place < kinds.size(); ++place)
      if (const auto text = items.Push(Format("%c%-25zu\n", kinds[place], place))) sentences += *text + "|";
    std::erase(sentences, ' ');
    return sentences;
  };
  // Here '>' opens an item, '=' continues it and 'T' or 'M' completes it, so the text reads from
  // the last record back: places 1 to 4 give 4321.
  EXPECT_EQ(sentencesIn(">===TX>M"), "4321|7|");
  EXPECT_EQ(sentencesIn(">=====T"), "654321|") << "the longest sentence";
  // Seven records are one too many, so that item is dropped and only the next, place 9, comes out.
  EXPECT_EQ(sentencesIn(">======T>T"), "9|") << "too long";
  EXPECT_EQ(sentencesIn("=T>TT"), "3|") << "no trailer";
  // A second '>' discards what the first had gathered.
  EXPECT_EQ(sentencesIn(">=>=T"), "43|") << "no beginning";
  EXPECT_EQ(sentencesIn(">=XT>T"), "5|") << "interrupted";
}

}  // namespace
}  // namespace kuv
