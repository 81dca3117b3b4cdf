// Listings for the people who maintain the catalogue and its text modules:
// the subjects, the topic trees, a text-module template and the program's
// identity. Each text is built from the catalogue as it stands (the menu
// commands prepare it first) with CR LF after every line.
#pragma once

#include <string>
#include <vector>

std::string SubjectListing(const std::string& productId);
std::string TopicTreeListing();          // without numbers
std::string NumberedTopicTreeListing();  // numbers, modules and kinds
std::string LanguageModuleListing();
std::string ProgramIdentityListing(const std::string& productId, const std::string& executableName,
                                   const std::string& appTitle, const std::string& programFolder);

// A topic title as a text-module key: accented letters plain, apostrophes and
// blanks as "_".
std::string TopicKey(const std::string& title);

// Copies a listing to the clipboard and reads it back; the message to show:
// `success` when the clipboard holds the text, else the clipboard's failure message.
std::string HandOverListing(const std::string& text, const std::string& success);

// The captions of the five menu entries, in menu order.
const std::vector<std::string>& DeveloperItemCaptions();
