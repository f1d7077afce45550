#pragma once

// Reference results of the path and tree searches on small graphs, computed
// independently with networkx and by brute force over permutations and edge
// orders (suchReferenzen.py writes the table). All searches start at "A";
// a length of -1 means there is none.

#include <string>
#include <utility>
#include <vector>

struct TSuchReferenz {
    const char* name;
    const char* aufbau;   // undirected, with edge weights
    const char* ziel;
    std::vector<std::string> euler;                // every Euler path from A
    std::vector<std::string> hamiltonOffen;        // every open Hamilton path from A
    std::vector<std::string> hamiltonGeschlossen;  // every Hamilton cycle through A
    std::vector<std::string> wege;                 // every simple path from A to ziel
    double minHamiltonOffen;       // over all start nodes
    double minHamiltonGeschlossen;
    double minWeg;                 // from A to ziel
    int dreiecke;                  // node sets of the cycles through 3 and 4 nodes
    int vierecke;
    double minDreieck;
    double minViereck;
    double minKreis;               // the shortest cycle of at least 3 nodes
    double spannWald;              // minimal spanning forest
    double spannTeilVonA;          // minimal spanning tree of A's part
    std::vector<std::pair<std::string, double>> abstaende;  // shortest distances from A
};

inline const std::vector<TSuchReferenz> referenzen = {
    {"Haus", "A-B:3 B-C:4 C-D:2 D-A:5 A-E:2 B-E:3", "C",
     {"ABCDAEB", "ABEADCB", "ADCBAEB", "ADCBEAB", "AEBADCB", "AEBCDAB"},
     {"ADCBE", "AEBCD"},
     {"ADCBEA", "AEBCDA"},
     {"ABC", "ADC", "AEBC"},
     11.0, 16.0, 7.0,
     1, 1, 8.0, 14.0, 8.0,
     11.0, 11.0, {{"B", 3.0}, {"C", 7.0}, {"D", 5.0}, {"E", 2.0}}},
    {"K4", "A-B:1 A-C:4 A-D:3 B-C:2 B-D:5 C-D:1", "D",
     {},
     {"ABCD", "ABDC", "ACBD", "ACDB", "ADBC", "ADCB"},
     {"ABCDA", "ABDCA", "ACBDA", "ACDBA", "ADBCA", "ADCBA"},
     {"ABCD", "ABD", "ACBD", "ACD", "AD"},
     4.0, 7.0, 3.0,
     4, 1, 7.0, 7.0, 7.0,
     4.0, 4.0, {{"B", 1.0}, {"C", 3.0}, {"D", 3.0}}},
    {"Sechs", "A-B:7 A-C:9 A-F:14 B-C:10 B-D:15 C-D:11 C-F:2 D-E:6 E-F:9", "E",
     {},
     {"ABCDEF", "ABCFED", "ABDCFE", "ABDEFC", "ACBDEF", "ACFEDB", "AFCBDE", "AFEDBC", "AFEDCB"},
     {"ABCDEFA", "ABDEFCA", "ACBDEFA", "ACFEDBA", "AFEDBCA", "AFEDCBA"},
     {"ABCDE", "ABCFE", "ABDCFE", "ABDE", "ACBDE", "ACDE", "ACFE", "AFCBDE", "AFCDE", "AFE"},
     33.0, 48.0, 20.0,
     3, 3, 25.0, 28.0, 25.0,
     33.0, 33.0, {{"B", 7.0}, {"C", 9.0}, {"D", 20.0}, {"E", 20.0}, {"F", 11.0}}},
    {"Baum", "A-B:1 B-C:2 B-D:3 D-E:1", "E",
     {},
     {},
     {},
     {"ABDE"},
     -1, -1, 5.0,
     0, 0, -1, -1, -1,
     7.0, 7.0, {{"B", 1.0}, {"C", 3.0}, {"D", 4.0}, {"E", 5.0}}},
    {"Getrennt", "A-B:1 B-C:1 C-A:1 D-E:2", "E",
     {},
     {},
     {},
     {},
     -1, -1, -1,
     1, 0, 3.0, -1, 3.0,
     4.0, 2.0, {{"B", 1.0}, {"C", 1.0}, {"D", -1}, {"E", -1}}},
    {"Dreieck", "A-B:1 B-C:1 C-A:1", "C",
     {"ABCA", "ACBA"},
     {"ABC", "ACB"},
     {"ABCA", "ACBA"},
     {"ABC", "AC"},
     2.0, 3.0, 1.0,
     1, 0, 3.0, -1, 3.0,
     2.0, 2.0, {{"B", 1.0}, {"C", 1.0}}},
    {"Fliege", "A-B:1 B-C:1 C-A:1 A-D:2 D-E:2 E-A:2", "E",
     {"ABCADEA", "ABCAEDA", "ACBADEA", "ACBAEDA", "ADEABCA", "ADEACBA", "AEDABCA", "AEDACBA"},
     {},
     {},
     {"ADE", "AE"},
     6.0, -1, 2.0,
     2, 0, 3.0, -1, 3.0,
     6.0, 6.0, {{"B", 1.0}, {"C", 1.0}, {"D", 2.0}, {"E", 2.0}}},
    {"Stern mit Kreis", "A-B:2 A-C:2 A-D:2 B-C:1 C-D:1 D-E:4 E-A:3", "E",
     {},
     {"ABCDE", "AEDCB"},
     {"ABCDEA", "AEDCBA"},
     {"ABCDE", "ACDE", "ADE", "AE"},
     7.0, 11.0, 3.0,
     3, 2, 5.0, 6.0, 5.0,
     7.0, 7.0, {{"B", 2.0}, {"C", 2.0}, {"D", 2.0}, {"E", 3.0}}},
};
