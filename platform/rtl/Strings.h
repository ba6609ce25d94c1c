// The abstract string list: texts with attached objects, streamed as "Strings".
#pragma once

#include "platform/rtl/Method.h"
#include "platform/rtl/Persistent.h"

#include <string>
#include <string_view>

namespace platform {

/// A list of strings, each with an optional object; the base of list-box items and device
/// lists. Indexes outside 0..Count-1 raise EListError. Forms store the texts as "Strings".
class TStrings : public TPersistent {
    PLATFORM_CLASS(TPersistent)
public:
    virtual int Count() const = 0;
    /// The string at an index.
    virtual std::string Get(int index) const = 0;
    virtual void Put(int index, const std::string &text) = 0;
    virtual TObject *Objects(int index) const = 0;
    virtual void PutObject(int index, TObject *object) = 0;
    /// Inserts before `index` (Count appends).
    virtual void InsertObject(int index, const std::string &text, TObject *object) = 0;
    virtual void Delete(int index) = 0;
    virtual void Clear() = 0;

    std::string operator[](int index) const { return Get(index); }
    /// Appends; returns the new string's index.
    virtual int AddObject(const std::string &text, TObject *object);
    int Add(const std::string &text) { return AddObject(text, nullptr); }
    void Insert(int index, const std::string &text) { InsertObject(index, text, nullptr); }
    /// The index of the first string equal to `text` by CompareStrings, or -1.
    virtual int IndexOf(std::string_view text) const;
    int IndexOfObject(const TObject *object) const;

    /// The strings each ended by LF (not CR LF: see docs/ARCHITECTURE.md).
    std::string Text() const;
    /// Replaces the strings by the lines of a text (CR LF, LF or CR end a line).
    void SetText(std::string_view text);

    /// Holds back change notices until the matching EndUpdate, which sends one.
    void BeginUpdate();
    void EndUpdate();
    int UpdateCount() const { return updateCount_; }

    /// Copies the strings and objects of another string list.
    void Assign(TPersistent *source) override;
    void DefineProperties(TFiler &filer) override;

protected:
    /// Orders two strings for IndexOf and sorting: ASCII case-insensitive here.
    virtual int CompareStrings(std::string_view a, std::string_view b) const;
    /// Called by every change; the base of the concrete lists sends OnChange through it.
    virtual void Changed() {}
    /// Called when updating starts (true) or ends (false).
    virtual void SetUpdateState(bool) {}

private:
    int updateCount_ = 0;
};

} // namespace platform
