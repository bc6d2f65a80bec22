// A count of the changes to everything an operation-key question reads (input records, devices,
// controllers and their choice): an answer worked out once stays good while the count stands.
#pragma once

class InputRevision {
public:
    static void bump() { ++sRevision; }
    static unsigned int get() { return sRevision; }

private:
    static inline unsigned int sRevision = 0;
};
