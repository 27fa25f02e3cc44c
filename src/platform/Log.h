#pragma once
// Diagnostics for developers (stderr). Never log message bodies, passwords, session ids or tokens.
#include <functional>
#include <string>

namespace rt::log {

enum class Level { Debug = 0, Info = 1, Warn = 2, Error = 3, Off = 4 };

void setLevel(Level l);
Level level();
void write(Level l, const std::string& msg);
inline void debug(const std::string& m) { write(Level::Debug, m); }
inline void info(const std::string& m) { write(Level::Info, m); }
inline void warn(const std::string& m) { write(Level::Warn, m); }
inline void error(const std::string& m) { write(Level::Error, m); }
// Redirects output (tests read what was logged); an empty sink restores stderr.
void setSink(std::function<void(Level, const std::string&)> sink);

}  // namespace rt::log
