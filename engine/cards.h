#pragma once
// Card codes: 1-52 the first deck (hearts, diamonds, clubs, spades; ace to king), 53-104 the
// second deck in the same order, 105-108 jokers, 0 an empty slot.

#include <cstdint>
#include <string>

using CardCode = std::int16_t;

inline constexpr int kCardCount = 108;

int fnSuitOf(std::int16_t code);
int fnRankOf(std::int16_t code);
bool fnIsRedCard(std::int16_t code);
bool fnIsFaceCard(std::int16_t code);
int fnPrevRank(int rank);
int fnNextRank(int rank);
int fnCardImageIndex(std::int16_t code);
bool fnRanksAllDistinct(const std::string& pile);
bool fnCardsContain(const std::string& card, const std::string& pile);

// The three-digit group at 1-based position pos of a pile string, as a number (0 when the
// group is not complete or not a number).
int groupAt(const std::string& pile, int pos);
// Number of three-digit groups of a pile string.
int groupCount(const std::string& pile);
// The top card of a pile string, 0 when it is empty or its top is an empty slot.
int topCardOf(const std::string& pile);
