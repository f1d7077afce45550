#pragma once

// The graph file (".gph") of the tree and transition-graph editor: the node
// list of a drawn graph as a value stream without header, a count and per
// node its class name and payload (position, name, edge list with the
// neighbours' positions and names and the edge values). It holds nothing
// else: the kind of graph follows from the name of the first node.
//
// Reading goes into a new list that is checked whole before it replaces the
// graph's nodes: a damaged, incomplete or foreign file, or one without a
// node, leaves the graph as it was and answers a German message that says
// what is wrong (the file cut short or damaged, a node off the drawing, an
// edge that fits no node, a probability that is no number from 0 to 1).

#include <string>

class TEuklidGraph;
class TReader;
class TWriter;

void graphSchreiben(const TEuklidGraph& g, TWriter& w);
// False with the platform's text when the file cannot be written.
bool graphInDateiSpeichern(const TEuklidGraph& g, const std::string& dateiName, std::string& fehlerText);

// The nodes of the stream replace g's nodes only when the stream holds a
// whole drawn graph and nothing after it: at least one node, every node a
// drawn node on g's drawing at a place of its own, every edge to a node of
// the file under its name with a number as its value. A tree (first node
// "Start") carries probabilities from 0 to 1, the same at both ends of an
// edge, and no loop; a transition graph numbers of at least 0.
// Afterwards geaendert is false and the edge values are shown.
bool graphLesen(TReader& r, TEuklidGraph& g, std::string& fehlerText);
bool graphAusDateiLesen(const std::string& dateiName, TEuklidGraph& g, std::string& fehlerText);
