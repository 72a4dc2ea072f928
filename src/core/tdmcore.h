#pragma once

#include <QObject>

// The program's shared data module. It holds no components; it is created
// first at start and lives until the program ends.
class TDMCore : public QObject
{
public:
    explicit TDMCore(QObject *parent = nullptr);
};
