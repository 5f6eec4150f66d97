/*
 * Wraps SQLite's default VFS so that a process can kill itself at an exact write to the
 * write-ahead log. Install makes the wrapper the default, Open gives each file a wrapper with the
 * real file behind it, and the remaining calls pass through to the real file. Only Write does
 * more: it counts down the writes set by Arm. The state is static, so one count serves all
 * connections of the process.
 */
#pragma once

#include <signal.h>

#include <sqlite3.h>

namespace engine {

// For a child process that is to die in the middle of a flush: SQLite's files go through the usual file
// system, but the process kills itself with SIGKILL just before a chosen write to a write-ahead log, so
// that the log holds exactly what was written until then. Installed for every connection opened after.
class KillAtLogWrite {
 public:
  // To be called once: a second call would find this wrapper as the default and take it for the
  // real one.
  static void Install() {
    real_ = sqlite3_vfs_find(nullptr);
    vfs_ = *real_;
    // SQLite allocates this many bytes per file, enough for our File and, right behind it, the
    // real file.
    vfs_.szOsFile = static_cast<int>(sizeof(File)) + real_->szOsFile;
    vfs_.zName = "kill-at-log-write";
    // Only opening is replaced; the other entries of the copied table, such as deleting and
    // checking access, remain the real ones.
    vfs_.xOpen = &Open;
    // The 1 makes it the default, so connections that name no VFS use it.
    sqlite3_vfs_register(&vfs_, 1);
  }
  // Writes to a log from now on are counted from 1; the process dies before the one numbered write.
  static void Arm(int write) { writesLeft_ = write; }

 private:
  // SQLite knows only the sqlite3_file at the start, so base must stay the first member for the
  // casts to File to hold.
  struct File {
    sqlite3_file base;
    sqlite3_file* real;
    bool isLog;
  };

  static sqlite3_file* Real(sqlite3_file* file) { return reinterpret_cast<File*>(file)->real; }

  static int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* opened, int flags, int* outFlags) {
    auto* file = reinterpret_cast<File*>(opened);
    // The real file begins just past our File, in the space that szOsFile reserved.
    file->real = reinterpret_cast<sqlite3_file*>(file + 1);
    file->isLog = (flags & SQLITE_OPEN_WAL) != 0;
    const int result = real_->xOpen(real_, name, file->real, flags, outFlags);
    // SQLite calls xClose after a failed open if pMethods is set. Following the real file's
    // pMethods means Close is called just when the real file needs closing.
    file->base.pMethods = file->real->pMethods != nullptr ? &METHODS : nullptr;
    return result;
  }

  static int Write(sqlite3_file* file, const void* bytes, int count, sqlite3_int64 offset) {
    // The order of the tests matters: writes to other files, and writes while unarmed, are not
    // counted. After Arm(3) two log writes go through and the third kills the process before any
    // of its bytes are written.
    if (reinterpret_cast<File*>(file)->isLog && writesLeft_ > 0 && --writesLeft_ == 0) raise(SIGKILL);
    return Real(file)->pMethods->xWrite(Real(file), bytes, count, offset);
  }

  // Everything else goes to the usual file as it is.
  static int Close(sqlite3_file* f) { return Real(f)->pMethods->xClose(Real(f)); }
  static int Read(sqlite3_file* f, void* b, int n, sqlite3_int64 o) {
    return Real(f)->pMethods->xRead(Real(f), b, n, o);
  }
  static int Truncate(sqlite3_file* f, sqlite3_int64 n) { return Real(f)->pMethods->xTruncate(Real(f), n); }
  static int Sync(sqlite3_file* f, int flags) { return Real(f)->pMethods->xSync(Real(f), flags); }
  static int FileSize(sqlite3_file* f, sqlite3_int64* n) { return Real(f)->pMethods->xFileSize(Real(f), n); }
  static int Lock(sqlite3_file* f, int l) { return Real(f)->pMethods->xLock(Real(f), l); }
  static int Unlock(sqlite3_file* f, int l) { return Real(f)->pMethods->xUnlock(Real(f), l); }
  static int CheckReservedLock(sqlite3_file* f, int* r) {
    return Real(f)->pMethods->xCheckReservedLock(Real(f), r);
  }
  static int FileControl(sqlite3_file* f, int op, void* a) {
    return Real(f)->pMethods->xFileControl(Real(f), op, a);
  }
  static int SectorSize(sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); }
  static int DeviceCharacteristics(sqlite3_file* f) {
    return Real(f)->pMethods->xDeviceCharacteristics(Real(f));
  }
  static int ShmMap(sqlite3_file* f, int region, int bytes, int extend, void volatile** map) {
    return Real(f)->pMethods->xShmMap(Real(f), region, bytes, extend, map);
  }
  static int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
    return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
  }
  static void ShmBarrier(sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); }
  static int ShmUnmap(sqlite3_file* f, int deleteFlag) {
    return Real(f)->pMethods->xShmUnmap(Real(f), deleteFlag);
  }
  static int Fetch(sqlite3_file* f, sqlite3_int64 o, int n, void** p) {
    return Real(f)->pMethods->xFetch(Real(f), o, n, p);
  }
  static int Unfetch(sqlite3_file* f, sqlite3_int64 o, void* p) {
    return Real(f)->pMethods->xUnfetch(Real(f), o, p);
  }

  // Version 3 tells SQLite that the shared-memory and Fetch entries are present. They are
  // forwarded without a check, so the real VFS has to offer them as well.
  static constexpr sqlite3_io_methods METHODS = {3,
                                                 &Close,
                                                 &Read,
                                                 &Write,
                                                 &Truncate,
                                                 &Sync,
                                                 &FileSize,
                                                 &Lock,
                                                 &Unlock,
                                                 &CheckReservedLock,
                                                 &FileControl,
                                                 &SectorSize,
                                                 &DeviceCharacteristics,
                                                 &ShmMap,
                                                 &ShmLock,
                                                 &ShmBarrier,
                                                 &ShmUnmap,
                                                 &Fetch,
                                                 &Unfetch};

  static inline sqlite3_vfs* real_ = nullptr;
  static inline sqlite3_vfs vfs_{};
  // 0 means unarmed: no write is counted until Arm is called.
  static inline int writesLeft_ = 0;
};

}  // namespace engine
