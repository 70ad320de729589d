#pragma once

/// Puts the race pages in the race end's table of pages (RaceResultPages): the result page, the
/// new-function notices, the trial-vehicle and failure-help offers and the card draw. It runs when the game
/// starts; tests that reset the table run it again.
class RacePagesInstaller {
public:
    static void Install();
};
