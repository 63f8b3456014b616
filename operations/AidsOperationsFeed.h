#pragma once

class OperationServices;

// Joins the player aids' analytics and notification outlets to the operations root while its services
// exist: each aid event becomes its catalogue event (or, for a started shuffle, the attribution count and
// milestones), and the easy-to-win reminder is scheduled and cancelled on the root's notification component.
// Removed again with the root's services.
namespace AidsOperationsFeed {
void Install(OperationServices& root);
void Remove();
}  // namespace AidsOperationsFeed
