/*
 * Holds the fixed topic lists as constant tables and hands them out by category number.
 * BuiltInLines returns a view into a table, not a copy, and the tables last as long as the
 * program, so callers may keep the view. The row numbers are part of the layout: a number left out
 * is a blank row in the list.
 */
#include "topics/BuiltInTopics.hpp"

namespace sagerun {

namespace {

// Number 6 is left out, which puts a blank row between the songs and the singers.
constexpr TBuiltInLine kSongs[] = {
    {1, "[ SONGS ]", ""},
    {2, "70's", "70's Songs"},
    {3, "80's", "80's Songs"},
    {4, "90's and 00's", "90's and 00's Songs"},
    {5, "The Beatles", "Songs of The Beatles"},
    {7, "[ SINGERS ]", ""},
    {8, "All-time Singers", "All-time Singers"},
    {9, "Group Bands", "Group Bands"},
};

// Captions such as "70's" recur in several tables; the topic name carries the extra word that
// tells them apart, here "70's Movies".
constexpr TBuiltInLine kMovies[] = {
    {1, "[ MOVIES ]", ""},
    {2, "70's", "70's Movies"},
    {3, "80's", "80's Movies"},
    {4, "90's and 00's", "90's and 00's Movies"},
    {6, "Actors", "Actors"},
    {7, "Actresses", "Actresses"},
};

// The empty topic in row 1 is what marks it as a header; the rows after it each name a topic.
constexpr TBuiltInLine kTvShows[] = {
    {1, "[ TV SHOWS ]", ""},
    {2, "70's", "70's TV Shows"},
    {3, "80's", "80's TV Shows"},
    {4, "90's and 00's", "90's and 00's TV Shows"},
};

// The first two rows stand above any header. Each later group starts after one skipped number (3,
// 7, 11 and so on), so adding a row means renumbering all the rows below it.
constexpr TBuiltInLine kSports[] = {
    {1, "Types of Sports", "Types of Sports"},
    {2, "Types of Martial Arts", "Types of Martial Arts"},
    {4, "[ TENNIS ]", ""},
    {5, "Male Players", "Male Tennis Players"},
    {6, "Female Players", "Female Tennis Players"},
    {8, "[ BASKETBALL ]", ""},
    {9, "NBA Players", "NBA Players"},
    {10, "NBA Teams", "NBA Teams"},
    {12, "[ FOOTBALL ]", ""},
    {13, "NFL Teams", "NFL Teams"},
    {15, "[ BASEBALL ]", ""},
    {16, "Baseball Teams", "Baseball Teams"},
    {18, "[ GOLF ]", ""},
    {19, "Male Golfers", "Male Golfers"},
    {20, "Female Golfers", "Female Golfers"},
    {22, "[ HOCKEY ]", ""},
    {23, "NHL Teams", "NHL Teams"},
    {25, "[ FORMULA 1 ]", ""},
    {26, "F1 Drivers", "F1 Drivers"},
    {28, "[ SOCCER ]", ""},
    {29, "Soccer Players", "Soccer Players"},
    {30, "Soccer Clubs", "Soccer Clubs"},
    {32, "[ BOXING ]", ""},
    {33, "Boxers", "Boxers"},
};

// The caption may be shorter than the topic name, as the header already says "U.S.A"; the topic
// must keep its full form because it names the file.
constexpr TBuiltInLine kUnitedStates[] = {
    {1, "[ U.S.A ]", ""},
    {2, "US Presidents", "US Presidents"},
    {3, "States & Capital Cities", "US States & Capital Cities"},
    {4, "Principal Cities", "US Principal Cities"},
    {5, "Places of Interest", "US Places of Interest"},
};

// Number 7 is skipped to set the second group apart.
constexpr TBuiltInLine kWorld[] = {
    {1, "[ COUNTRIES ]", ""},
    {2, "America", "Countries in America"},
    {3, "Europe", "Countries in Europe"},
    {4, "Asia", "Countries in Asia"},
    {5, "Africa", "Countries in Africa"},
    {6, "Oceania", "Countries in Oceania"},
    {8, "[ PEOPLE & THINGS ]", ""},
    {9, "Public Figures", "Public Figures"},
    {10, "Famous Places", "Famous Places"},
};

// Ordered by category number, starting from category 1; moving an entry would give categories the
// wrong caption.
constexpr std::string_view kTreeNames[] = {"MUSIC", "MOVIES",        "TV SHOWS",     "SPORTS",
                                           "UNITED STATES", "WORLD", "MISCELLANEOUS"};

}  // namespace

// Each table converts to a span that carries its own length, so a table can grow without a count
// to update here.
std::span<const TBuiltInLine> BuiltInLines(int category) {
    switch (category) {
        case 1: return kSongs;
        case 2: return kMovies;
        case 3: return kTvShows;
        case 4: return kSports;
        case 5: return kUnitedStates;
        case 6: return kWorld;
        // Category 7 ends up here too: it has a caption in kTreeNames but no built-in lines.
        default: return {};
    }
}

std::string_view TreeCategoryName(int category) {
    // Checked before the subtraction below: 7 reads index 6, the last name, while 0 and 8 give an
    // empty view.
    if (category < 1 || category > int(std::size(kTreeNames))) return {};
    return kTreeNames[category - 1];
}

}  // namespace sagerun
