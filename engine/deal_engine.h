#pragma once
// The deal: lays out a new deal of the current game from the deck order of the current deal
// number, steered only by GameRules. It touches no window.

#include "engine/text_utils.h"

#include <string>

// Deals the current game into the (emptied) pile lists. When outOfGame is given it receives
// every card of the deck that the deal left out of play (filtered out, removed by an
// arrangement or never dealt), so that the piles and that list together hold the deck.
void fnDealGame(StringList* outOfGame = nullptr);

// Deals by a count into line of list, taking the cards from deck: 1001-1499 one card of rank
// count-1000, 1501-1504 a joker, 1505-1599 nothing, any other count that many cards. Cards go
// face down except the jokers.
void fnDealToPile(int count, StringList& deck, StringList& list, int line);
// Sets the face flags of a pile's cards by a face code: n >= 1 the top n cards get flag; -1 and
// -2 alternate from the bottom (up first, down first); -3 only the bottom card up; else all down.
void fnSetPileFaces(const std::string& pile, int code, const std::string& flag);
// Plays card to the first foundation (foundation, or all in order for -1) that takes it.
bool fnPlayToFoundation(int card, int foundation);
// Plays card to the foundation group of its tableau pile: 0-3 for piles 0-3, 4-7 for piles 6-9,
// 0-7 for any other pile.
bool fnPlayToFoundationGroup(int card, int pile);
// The deal-time plays of the tableau cards to the foundations.
void fnPlayDealtCards();
// Puts card into the first empty slot of the pile when no card of its rank lies there.
bool fnPutIfRankAbsent(StringList& list, int line, int card);
// Every line whose bottom card is a king gives it to the bottom of the stock and gets the first
// card of the stock that is not a king in its place at the bottom; the cards above stay.
void fnMoveKingsUnderStock(StringList& list);
