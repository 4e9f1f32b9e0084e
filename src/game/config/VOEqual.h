#pragma once
// The base of every configuration row record. Assign reads the current row of the cell reader and
// answers whether to keep it; CheckEqual tells whether another record has the same key.

namespace Game {

class VOEqual {
public:
    VOEqual() = default;
    virtual ~VOEqual() = default;
    VOEqual(const VOEqual&) = delete;
    VOEqual& operator=(const VOEqual&) = delete;

    virtual bool Assign() = 0;
    // A record class without a key never has duplicates.
    virtual bool CheckEqual(const VOEqual& other) const { return false; }
};

}  // namespace Game
