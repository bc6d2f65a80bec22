// A task with the three steps a scene of the kit goes through.
#ifndef TKSCENE_H
#define TKSCENE_H

class tkScene {
public:
    tkScene();
    virtual ~tkScene() = default;
    virtual void draw() {}
    virtual void update(double seconds) { (void)seconds; }
    virtual void init() {}
    int taskNumber() const { return _taskNumber; }

private:
    int _taskNumber;
};

#endif // TKSCENE_H
