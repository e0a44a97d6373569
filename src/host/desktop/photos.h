#pragma once

#include <string>

/// What the desktop does with the game's snapshot. Failures are logged.
namespace host {

class ProgramStarter;

/// The path to which the game is to write its snapshot; empty when there is no place for it.
std::string prepareSnapshotFile();
/// Copies the snapshot into the user's pictures folder, under a name that no file has yet.
void savePhoto();
/// Opens a new e-mail with the snapshot attached.
void mailPhoto(ProgramStarter& programs);

}  // namespace host
