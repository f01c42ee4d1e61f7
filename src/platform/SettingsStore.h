/*
 * Separates code that reads and writes settings from where they are kept: callers use the abstract
 * store, and the memory version holds the values in a map that ends with the object.
 */
#pragma once
// The persistent settings of the program, by section and name.
#include <map>
#include <string>
#include <utility>

class CSettingsStore {
 public:
  virtual ~CSettingsStore() = default;
  // The caller supplies the fallback with each read; the memory version returns it without storing
  // it.
  virtual int GetInt(const std::string& section, const std::string& name, int fallback) const = 0;
  virtual void SetInt(const std::string& section, const std::string& name, int value) = 0;
  virtual std::string GetString(const std::string& section, const std::string& name,
                                const std::string& fallback) const = 0;
  virtual void SetString(const std::string& section, const std::string& name,
                         const std::string& value) = 0;
};

// Settings held in memory only: the command-line driver and the tests use it.
class CMemorySettingsStore : public CSettingsStore {
 public:
  int GetInt(const std::string& section, const std::string& name, int fallback) const override;
  void SetInt(const std::string& section, const std::string& name, int value) override;
  std::string GetString(const std::string& section, const std::string& name,
                        const std::string& fallback) const override;
  void SetString(const std::string& section, const std::string& name,
                 const std::string& value) override;

 private:
  // Numbers are held as decimal text, so SetInt with 42 makes GetString give "42".
  std::map<std::pair<std::string, std::string>, std::string> values_;
};
