/*
 * Turns ids of teams, languages and rounds into text by finding a localisation key first and then
 * asking the localiser for it; a team or round without a key gets a fixed fallback instead.
 */
#include "core/text/LocalizedNames.h"

#include "core/ChampRound.h"
#include "core/GameEngine.h"
#include "core/Teams.h"
#include "core/text/Localizer.h"

const char* getTeamNameLong(int team)
{
    const char* key = getTeamNameKey(team);
    return key ? Localizer::instance()->get(key) : "XYZ";
}

const char* getLanguageText(EUiLanguage language)
{
    return Localizer::instance()->get(getLanguageNameKey(language));
}

const char* roundNameKey(int round)
{
    static const char* const kKeys[] = {"LOC_QUALIFICATION", "LOC_QUARTERFINAL", "LOC_SEMIFINAL", "LOC_FINAL",
                                        "LOC_BRONZE"};
    if (round < kChampRoundQualification || round > kChampRoundBronze) {
        return nullptr;
    }
    // The keys stand in round order, so the distance from the first round picks one: qualification
    // gives index 0, bronze index 4.
    return kKeys[round - kChampRoundQualification];
}

const char* roundName(int round)
{
    const char* key = roundNameKey(round);
    return key ? Localizer::instance()->get(key) : "";
}

const char* playedMatchName()
{
    const GameEngine* engine = GameEngine::getInstance();
    if (engine->isPlayingChallenge()) {
        return Localizer::instance()->get("LOC_CHALLENGE");
    }
    const int round = engine->getChampRound();
    // The key is tested first because roundName() would give an empty text for an unknown round.
    return roundName(roundNameKey(round) ? round : kChampRoundQualification);
}
