#pragma once
// The caches that an entry into the game fills with whole lists (the bag, the armies, the copy
// progress, the heroes, the friends, the own alliance's applicants, the compensation gifts, the
// attack warnings) are told when a new entry begins, so that the entry's lists replace what an
// earlier line left in them instead of being merged into it. The chat history is told too, so that
// the lines an entry brings again are not shown twice, and the login-streak window closes (an
// entry whose streak day is still to be claimed opens it again).
namespace controller {

// Called when the enter-game request has gone out on a game connection.
void beginEntryLists();

}  // namespace controller
