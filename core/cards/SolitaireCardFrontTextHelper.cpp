/*
 * Turns a card's rank and suit into the strings a text label draws. The rank and suit functions
 * give the symbols; the small-card centre picks a rich-text template by rank and puts one of those
 * symbols in each placeholder. Nothing is kept between calls, so a result depends on the argument
 * alone.
 */
#include "core/cards/SolitaireCardFrontTextHelper.h"

#include <array>
#include <string_view>

std::string SolitaireCardFrontTextHelper::RankToSymbol(RankType rank) {
  switch (rank) {
    case RankType::Ace:
      return "A";
    case RankType::Jack:
      return "J";
    case RankType::Queen:
      return "Q";
    case RankType::King:
      return "K";
    case RankType::None:
      return "N";
    default:
      return std::to_string(static_cast<int>(rank));
  }
}

std::string SolitaireCardFrontTextHelper::SuitToSymbol(SuitType suit) {
  switch (suit) {
    case SuitType::Spades:
      return "$";
    case SuitType::Diamonds:
      return "#";
    case SuitType::Hearts:
      return "!";
    case SuitType::Clubs:
      return "\"";
    default:
      return "";
  }
}

std::string SolitaireCardFrontTextHelper::SuitCenterForSmallCard(const CardModel& model) {
  // Indexed by rank, so slot 0 is a filler. Entries 2 to 10 hold as many placeholders as their
  // rank; the ace and the court cards hold one large one.
  static constexpr std::array<std::string_view, 14> Formats = {
      "",
      "<size=225>{0}",
      "<size=70>{0}\n\n{0}",
      "<size=70>{0}\n{0}\n{0}",
      "<size=70>{0}    {0}\n\n{0}    {0}",
      "<size=70>{0}    {0}\n{0}\n{0}    {0}",
      "<size=70>{0}    {0}\n{0}    {0}\n{0}    {0}",
      "<size=70><line-height=80%>{0}    {0}\n<line-height=40%>{0}\n<line-height=120%>{0}    {0}\n<line-height=100%>{0} "
      "   {0}",
      "<size=70><line-height=80%>{0}    {0}\n<line-height=40%>{0}\n<line-height=80%>{0}    "
      "{0}\n<line-height=40%>{0}\n<line-height=100%>{0}    {0}",
      "<size=70><line-height=100%>{0}    {0}\n<line-height=60%>{0}    {0}\n<line-height=40%>{0}\n<line-height=100%>{0} "
      "   {0}\n<line-height=100%>{0}    {0}",
      "<size=70><line-height=60%>{0}    {0}\n<line-height=40%>{0}\n<line-height=100%>{0}    {0}\n<line-height=60%>{0}  "
      "  {0}\n<line-height=40%>{0}\n<line-height=100%>{0}    {0}",
      "<size=225>{0}",
      "<size=225>{0}",
      "<size=225>{0}",
  };
  int rank = static_cast<int>(model.Rank);
  // None and out-of-range ranks end here, before the rank indexes the table.
  if (rank <= 0 || rank > 13) { return ""; }
  // A king gives one large K, while the three of hearts gives '!' on three lines.
  std::string fill = rank >= 11 ? RankToSymbol(model.Rank) : SuitToSymbol(model.Suit);
  std::string_view format = Formats[static_cast<std::size_t>(rank)];
  std::string out;
  for (std::size_t i = 0; i < format.size(); ++i) {
    if (format.compare(i, 3, "{0}") == 0) {
      out += fill;
      // The loop's own increment skips the third character of the placeholder.
      i += 2;
    } else {
      out += format[i];
    }
  }
  return out;
}
