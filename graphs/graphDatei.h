#pragma once

// The graph file (".gph") of the tree and transition-graph editor: the node
// list of a drawn graph as a value stream without header, a count and per
// node its class name and payload (position, name, edge list with the
// neighbours' positions and names and the edge values). It holds nothing
// else: the kind of graph follows from the name of the first node.
//
// Reading goes into a new list that is checked whole before it replaces the
// graph's nodes: a damaged or foreign file, or one without a node, leaves
// the graph as it was and answers a German message.

#include <string>

class TEuklidGraph;
class TReader;
class TWriter;

void graphSchreiben(const TEuklidGraph& g, TWriter& w);
// False with the platform's text when the file cannot be written.
bool graphInDateiSpeichern(const TEuklidGraph& g, const std::string& dateiName, std::string& fehlerText);

// The nodes of the stream replace g's nodes only when the stream holds a
// whole drawn graph: at least one node, every node a drawn node at its own
// position, every edge to a node of the file with a number as its value.
// Afterwards geaendert is false and the edge values are shown.
bool graphLesen(TReader& r, TEuklidGraph& g, std::string& fehlerText);
bool graphAusDateiLesen(const std::string& dateiName, TEuklidGraph& g, std::string& fehlerText);
