#pragma once
// A whole campaign played from an empty data folder the way a sensible player plays it, by touch only and
// on the virtual clock: the tutorials, every map's runs, the castle between them, and waits for energy. It
// keeps, per map, how many runs it took, when it fell and how long its fights lasted.

#include "PlaytestDriver.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace playtest {

struct CampaignOptions {
    DriverOptions driver;
    int maps = 12;  // plays until this many maps are won
    // A player who never raises a hero or an item in the castle and never merges on the board.
    bool noUpgrades = false;
    // A map still standing after this many runs stops the campaign (it does not count as stuck).
    int maxAttempts = 20;
    bool verbose = false;  // a line for every run and every castle visit
};

struct MapRecord {
    int number = 0;  // counted from 1
    int attempts = 0;
    bool won = false;
    double days = 0;             // game days from the first start to the win (or to the stop)
    std::vector<double> fights;  // seconds of game time of each round fought on the map
    int timeouts = 0;            // rounds that ran into the time-out
};

struct CampaignRecord {
    std::vector<MapRecord> maps;
    // Why the campaign ended before its last map was won; empty when it was. A map that no number of runs
    // beat stops it; anything else (a screen that never came, a target never shown) means it got stuck.
    std::string stoppedBy;
    bool stuck = false;
};

CampaignRecord PlayCampaign(const CampaignOptions& options, std::ostream& log);
// The per-map table, one line a map.
void PrintCampaign(const CampaignRecord& record, std::ostream& out);
double Median(std::vector<double> values);

}  // namespace playtest
