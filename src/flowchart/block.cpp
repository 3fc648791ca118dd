/*
 * Gives a block its link points from a named set, finds a numbered point at the middle of the box
 * edge it faces, and applies normal or junction finishing. JumpNode adds node points and then
 * finishes the node as a junction; that call replaces every style field. CollapseToCentre turns a
 * block into a zero-size point at its former centre.
 */
#include "block.h"

#include "measures.h"

namespace kyps::flowchart {

void AddLinkPoints(Block& block, LinkPointSet set)
{
  switch (set) {
    case LinkPointSet::ThreeWay:
      // The order of sides here is the numbering that LinkPointOf indexes.
      block.links = {Side::Up, Side::Right, Side::Down};
      break;
    case LinkPointSet::TwoWay:
      block.links = {Side::Up, Side::Down};
      break;
    case LinkPointSet::Start:
      block.links = {Side::Down};
      break;
    case LinkPointSet::End:
      block.links = {Side::Up};
      break;
    case LinkPointSet::Node:
      block.links = {Side::Up, Side::Left, Side::Down};
      break;
  }
}

LinkPoint LinkPointOf(const Block& block, int n)
{
  if (n < 0 || n >= static_cast<int>(block.links.size()))
    return {{block.centreX(), block.centreY()}, Side::Down};
  const Side faces = block.links[static_cast<size_t>(n)];
  switch (faces) {
    case Side::Up:
      return {{block.centreX(), block.top}, faces};
    case Side::Right:
      return {{block.right(), block.centreY()}, faces};
    case Side::Down:
      return {{block.centreX(), block.bottom()}, faces};
    case Side::Left:
      return {{block.left, block.centreY()}, faces};
  }
  return {{block.centreX(), block.centreY()}, faces};
}

void FinishNormal(Block& block)
{
  block.style.fill = Fill::Gradient;
  block.style.shadow = true;
}

void FinishJunction(Block& block)
{
  // Replaces every style field, so junctions end up neither resizable nor editable.
  block.style = {Fill::Black, false, false, false};
}

Block JumpNode(int left, int top)
{
  Block node;
  node.shape = BlockShape::bsEllipse;
  node.left = left;
  node.top = top;
  node.width = node.height = kNodeSize;
  AddLinkPoints(node, LinkPointSet::Node);
  FinishJunction(node);
  return node;
}

void CollapseToCentre(Block& block)
{
  // Both centres are read before the size is zeroed, since they depend on it: left 100 with width
  // 10 becomes left 105.
  block.left = block.centreX();
  block.top = block.centreY();
  block.width = block.height = 0;
}

}  // namespace kyps::flowchart
