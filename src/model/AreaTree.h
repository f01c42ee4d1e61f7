#pragma once
// Fills a tree host's sections with a document's items: the header on the Area node, and
// every item with its children in their fixed order, each section announced in the status bar.
class CTarnwickDoc;
class CTreeHost;

// The host's section nodes must exist and be empty.
void FillAreaTree(CTarnwickDoc& doc, CTreeHost& tree);
