// Collection files named on the command line or dropped on the page: the
// first is opened here, the others are handed to new instances.
#pragma once

#include <string>
#include <vector>

inline constexpr size_t kMaxQueuedFiles = 16;

// Fills the queue from the program's arguments (argv[1..]), each taken as the
// very name it is, blanks, quotes and line breaks included: a single argument
// is queued whatever its extension; of several, every one ending ".COL" (any
// case), at most 16.
void ProcesaCommand(const std::vector<std::string>& arguments);

// The program's arguments with each relative path made absolute from the
// folder the program was started in, so that the recent files and a second
// running copy find the file again from anywhere. Each is the name as the file
// system finds it (AsTheFileSystemFinds): a ".." is taken where it leads
// (after a linked folder, above the folder the link names), never dropped
// with the name before it as text; other links stay as named.
std::vector<std::string> ArgumentsFromStartFolder(const std::vector<std::string>& arguments);

// Opens the queued files and empties the queue.
void OpenDRAGDROPFiles_Command();

// Whether a drag of these files may be dropped (the first is a collection file).
bool AcceptsDrag(const std::vector<std::string>& files);
// A drop: queues the collection files among them and opens the queue. Refused
// while a long operation runs, so that no read starts in the middle of it.
void DropFiles(const std::vector<std::string>& files);

// The long form of a path; "" when it cannot be resolved.
std::string HallaNombreLargo(const std::string& shortName);
